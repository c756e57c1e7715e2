#pragma once
// ClipBank: the clips of the game by name. Filled at start-up (main thread), read by the audio
// sources afterwards; clips are immutable and shared.

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class ClipCache;

class ClipBank {
public:
    // Reads the recipes in `recipeFile` and synthesizes every clip (see docs/audio.md). A recipe
    // that cannot be read is logged as an error and left out; the rest still come through. With a
    // `cache`, clips found there are read back and the others are made and stored in it.
    static ClipBank Synthesize(const std::filesystem::path& recipeFile, const ClipCache* cache = nullptr);
    // The same clips measured, not made (Synthesizer::Measure): for a mixer that never sounds.
    static ClipBank Measure(const std::filesystem::path& recipeFile);
    // Measure's bank, read when a clip is first asked for (a run that plays no sound reads no
    // recipe at all). Errors in the file are logged then.
    static ClipBank MeasureOnFirstUse(const std::filesystem::path& recipeFile);

    // Adds `clip` under its name, replacing a clip of the same name.
    void Add(AudioClip clip);
    // The clip named `name`, or null.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // Every clip name, sorted.
    std::vector<std::string> names() const;
    std::size_t size() const;

private:
    // Reads the clips MeasureOnFirstUse left for later, once.
    void Resolve() const;

    mutable std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
    mutable std::filesystem::path m_measureLater;
};

} // namespace bb
