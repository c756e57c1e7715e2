#pragma once
// ClipCache: synthesized clips kept between runs, so a start-up reads them back instead of making
// them again. One file per clip, `<clip name>.clip` in the cache folder, holding the clip's samples
// under a key: the hash of the recipe that made it and the synthesizer's version. A file whose key
// differs (the recipe or the synthesizer changed), or that is short, long or fails its checksum, is
// ignored; the clip is made again and the file replaced.
//
// File layout (little-endian): "BBCLIP\r\n", u32 format, u64 key, u32 sample rate, u32 channels,
// u32 loopable, u64 sample count, the samples (i16), u64 checksum of everything before it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SynthRecipe.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

class FileWriter;

class ClipCache {
public:
    // A cache in `folder` (made on the first store). New files go through `writer` (off the main
    // thread) when one is given, else they are written at once. An empty folder caches nothing.
    explicit ClipCache(std::filesystem::path folder, FileWriter* writer = nullptr);

    // The key a clip made from `recipe` is kept under.
    static std::uint64_t KeyOf(const ClipRecipe& recipe);
    // The file's bytes for `clip`, made from `recipe`.
    static std::string Encode(const ClipRecipe& recipe, const AudioClip& clip);
    // The clip in `bytes` if they hold a whole, undamaged clip stored for `recipe`; else nothing.
    static std::optional<AudioClip> Decode(const ClipRecipe& recipe, std::string_view bytes);

    // The clip cached for `recipe`, or nothing (no file, another key, a damaged file).
    std::optional<AudioClip> Load(const ClipRecipe& recipe) const;
    // Keeps `clip` for later runs; a failure is logged as a warning (the game runs on).
    void Store(const ClipRecipe& recipe, const AudioClip& clip) const;
    // The file that holds the clip of `recipe`.
    std::filesystem::path FileFor(const ClipRecipe& recipe) const;
    bool enabled() const { return !m_folder.empty(); }

private:
    std::filesystem::path m_folder;
    FileWriter* m_writer;
};

} // namespace bb
