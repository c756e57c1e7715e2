#pragma once
// InputLabels: how an input is named to the player, the same in every language for keys and pad
// buttons ("Space", "W", "RB", "D-pad left"); mouse buttons are named by the caller's words.

#include "engine/input/ControlBindings.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class InputLabels {
public:
    using MouseWords = std::array<const char*, 3>; // left, right, middle

    static std::string Name(const bb::ControlInput& input, const MouseWords& mouse);
    // The names joined with " / ", or `none` for an empty list.
    static std::string Join(const std::vector<bb::ControlInput>& inputs, const MouseWords& mouse,
                            const char* none);
};

} // namespace game
