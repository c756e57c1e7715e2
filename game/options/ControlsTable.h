#pragma once
// ControlsTable: README.md's table of the rebindable controls, made from the project's default
// bindings, so the README never tells of a key the game does not use. A test compares it with the
// README and can write it there (docs/options.md says how).

#include "engine/input/ControlBindings.h"

#include <string>

namespace game {

class ControlsTable {
public:
    // The lines README.md holds between these two markers, markers excluded.
    static constexpr const char* kBegin =
        "<!-- controls: made from assets/project.json, see docs/options.md -->";
    static constexpr const char* kEnd = "<!-- controls end -->";

    // A Markdown table: one row per action, its keyboard and mouse inputs, its pad inputs.
    static std::string Markdown(const bb::ControlBindings& defaults);
    // `readme` with the text between the markers replaced by `table`; empty if a marker is missing.
    static std::string Replace(const std::string& readme, const std::string& table);
};

} // namespace game
