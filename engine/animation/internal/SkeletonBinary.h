#pragma once
// SkeletonBinary: a skeleton as the skeleton cache keeps it between runs, so that a start-up reads it
// back instead of parsing and checking the JSON file again. The key is a hash of the JSON file's
// bytes and of this format's version: a file changed in any way has another key, and its cached
// copy is never used. Bytes that are short, long, of another key or that fail their checksum decode
// as nothing, so the caller parses the file and stores it afresh.
//
// Layout (little-endian): "BBSKEL\r\n", u32 format, u64 key, the skeleton (counts as u32, strings
// as a u32 length and the bytes, numbers as they are in memory), u64 checksum of everything before.

#include "engine/animation/SkeletonData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bb::internal {

class SkeletonBinary {
public:
    // The key of a skeleton read from a JSON file holding `json`.
    static std::uint64_t KeyOf(std::string_view json);
    static std::string Encode(const SkeletonData& data, std::uint64_t key);
    // The skeleton in `bytes` if they hold a whole, undamaged one stored under `key`; else null.
    // Its name is left empty (the caller knows which asset it asked for).
    static std::shared_ptr<SkeletonData> Decode(std::string_view bytes, std::uint64_t key);
};

} // namespace bb::internal
