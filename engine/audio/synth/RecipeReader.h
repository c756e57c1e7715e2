#pragma once
// RecipeReader: reads clip recipes from JSON (assets/audio/clips.json; the format is in
// docs/audio.md). A bad clip is left out with an error naming the source, the clip and the field;
// the other clips still come through.

#include "engine/audio/synth/SynthRecipe.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct RecipeSet {
    std::vector<ClipRecipe> clips;
    std::vector<std::string> errors; // one per clip left out (or one for the whole source)
};

class RecipeReader {
public:
    // The longest clip a recipe may make (its samples are made in memory at start-up); a longer
    // one is left out with an error. The game's longest music is under half a minute.
    static constexpr double kMaxClipSeconds = 120;

    // Reads recipes from JSON `text`; `source` names it in the errors.
    static RecipeSet Parse(std::string_view text, const std::string& source);
    // Reads the recipe file `file`.
    static RecipeSet Load(const std::filesystem::path& file);
    // The frequency of a note name such as "C4", "F#5" or "Bb3" (A4 = 440 Hz); false if it is none.
    static bool NoteFrequency(std::string_view name, float& hz);
};

} // namespace bb
