#pragma once
// A fast non-cryptographic hash of a byte string, eight bytes a step: for checksums and keys of the
// caches kept on disk (megabytes read at start-up), never for anything an attacker chooses.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace bb {

// Mixes `bytes` into `h` and returns it (callers keep their own start value and finish).
inline std::uint64_t HashWords(std::string_view bytes, std::uint64_t h) {
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    for (; at < bytes.size(); ++at)
        h = (h ^ static_cast<unsigned char>(bytes[at])) * 0x100000001b3ull;
    return h;
}

} // namespace bb
