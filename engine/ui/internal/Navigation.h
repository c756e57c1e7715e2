#pragma once
// Keyboard and gamepad navigation: which direction or submit this frame asks for, and which
// selectable lies next in a direction.

#include "engine/ui/Selectable.h"

#include <optional>
#include <vector>

namespace bb {
class InputState;
}

namespace bb::internal {

// Arrows, the d-pad, or the left stick crossing half-way (`stickLatch` remembers its last
// direction, so holding the stick moves once).
std::optional<MoveDirection> ReadMove(const InputState& input, int& stickLatch);
// Enter (either) or the pad's A went down this frame.
bool ReadSubmit(const InputState& input);
// The candidate whose centre lies most nearly in `direction` from `from` and closest; nullptr if none.
Selectable* FindSelectable(const Selectable& from, MoveDirection direction,
                           const std::vector<Selectable*>& candidates);

} // namespace bb::internal
