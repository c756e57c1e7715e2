/*
 * Saves rendered clips as checksummed binary files and gives them back only when they match the
 * recipe asked for. Store runs Encode and hands the bytes to the writer or an atomic write; Load
 * reads the file whole and lets Decode judge it. Encode and Decode must agree on field order and
 * widths, so a layout change touches both, kHeaderBytes and kFormat. Any mismatch yields no clip
 * rather than an error, which the caller treats as a clip to render.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/synth/RecipeHash.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/core/WordHash.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Log.h"

#include <cstring>
#include <system_error>

namespace bb {

namespace {

constexpr std::string_view kMagic = "BBCLIP\r\n";
constexpr std::uint32_t kFormat = 1;
// Magic, format, key, rate, channels, loopable, sample count.
constexpr std::size_t kHeaderBytes = 8 + 4 + 8 + 4 + 4 + 4 + 8;

// Copies the value's bytes in the machine's own order, which is the documented layout on a
// little-endian machine.
template <class T> void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Reads at `at` and moves it past the value. Nothing is checked here: the caller must know that
// sizeof(T) bytes remain. memcpy allows any alignment.
template <class T> T Take(std::string_view bytes, std::size_t& at) {
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}

// A checksum that reads 8 bytes a step (a clip file is megabytes; start-up reads them all).
std::uint64_t Checksum(std::string_view bytes) {
    // The length goes into the seed, so inputs of different lengths start from different seeds.
    return HashWords(bytes, 0x9E3779B97F4A7C15ull ^ bytes.size());
}

// Clip names are plain identifiers; anything else is spelled safely for a file name.
std::string FileStem(std::string_view name) {
    std::string stem;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        // "door.open" becomes "door_open", and so would "door open". Such names share a file, but
        // the recipe's name is part of the key, which tells their clips apart.
        stem += plain ? c : '_';
    }
    return stem.empty() ? "_" : stem;
}

} // namespace

ClipCache::ClipCache(std::filesystem::path folder, FileWriter* writer)
    : m_folder(std::move(folder)), m_writer(writer) {}

std::uint64_t ClipCache::KeyOf(const ClipRecipe& recipe) {
    // Raising the synthesizer's version changes the key of each recipe, so clips rendered by the
    // earlier version are no longer accepted.
    return RecipeHash(recipe) ^ (static_cast<std::uint64_t>(Synthesizer::kVersion) * 0x9E3779B97F4A7C15ull);
}

std::string ClipCache::Encode(const ClipRecipe& recipe, const AudioClip& clip) {
    std::string out;
    out.reserve(kHeaderBytes + clip.samples.size() * 2 + 8);
    out.append(kMagic);
    Put<std::uint32_t>(out, kFormat);
    Put<std::uint64_t>(out, KeyOf(recipe));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(clip.sampleRate));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(clip.channels));
    Put<std::uint32_t>(out, clip.loopable ? 1 : 0);
    Put<std::uint64_t>(out, clip.samples.size());
    out.append(reinterpret_cast<const char*>(clip.samples.data()), clip.samples.size() * 2);
    // The checksum is computed before Put appends it, so it covers the header and samples but not
    // itself.
    Put<std::uint64_t>(out, Checksum(out));
    return out;
}

std::optional<AudioClip> ClipCache::Decode(const ClipRecipe& recipe, std::string_view bytes) {
    // The header takes 40 bytes and the checksum 8, so anything under 48 bytes is refused before
    // the unchecked Take calls.
    if (bytes.size() < kHeaderBytes + 8 || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    std::size_t at = kMagic.size();
    if (Take<std::uint32_t>(bytes, at) != kFormat || Take<std::uint64_t>(bytes, at) != KeyOf(recipe))
        return std::nullopt;
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = static_cast<int>(Take<std::uint32_t>(bytes, at));
    clip.channels = static_cast<int>(Take<std::uint32_t>(bytes, at));
    clip.loopable = Take<std::uint32_t>(bytes, at) != 0;
    const std::uint64_t count = Take<std::uint64_t>(bytes, at);
    const std::size_t body = bytes.size() - kHeaderBytes - 8;
    // The count is held against the real file size before it sizes a buffer, so a damaged count
    // cannot ask for a huge allocation. A 56-byte file has a body of 8 bytes and must claim 4
    // samples.
    if (count == 0 || count != body / 2 || body % 2 != 0) return std::nullopt;
    std::size_t end = kHeaderBytes + body;
    if (Take<std::uint64_t>(bytes, end) != Checksum(bytes.substr(0, kHeaderBytes + body)))
        return std::nullopt;
    if (clip.sampleRate != AudioClip::kSampleRate || clip.channels != AudioClip::kChannels ||
        clip.loopable != recipe.loop)
        return std::nullopt;
    clip.samples.resize(count);
    std::memcpy(clip.samples.data(), bytes.data() + kHeaderBytes, body);
    return clip;
}

std::filesystem::path ClipCache::FileFor(const ClipRecipe& recipe) const {
    return m_folder / (FileStem(recipe.name) + ".clip");
}

std::optional<AudioClip> ClipCache::Load(const ClipRecipe& recipe) const {
    if (!enabled()) return std::nullopt;
    const std::optional<std::string> bytes = ReadWholeFile(FileFor(recipe));
    if (!bytes) return std::nullopt;
    return Decode(recipe, *bytes);
}

void ClipCache::Store(const ClipRecipe& recipe, const AudioClip& clip) const {
    // Decode refuses a file with no samples, so writing an empty clip would gain nothing.
    if (!enabled() || clip.samples.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        Log::Warning("Audio: cannot make the clip cache folder {}: {}", m_folder.string(), ec.message());
        return;
    }
    std::string bytes = Encode(recipe, clip);
    if (m_writer != nullptr) {
        m_writer->Write(FileFor(recipe), std::move(bytes));
        return;
    }
    const WriteResult written = WriteFileAtomic(FileFor(recipe), bytes);
    if (!written.ok) Log::Warning("Audio: cannot keep clip \"{}\": {}", recipe.name, written.error);
}

} // namespace bb
