#pragma once
// RoomDressing: the light a room's lit things get when it comes up, found by tag so no room's
// data has to list them: lasers and hazards (red streaks, pulsing), save points once activated,
// teleport points and ability givers (cyan; a giver also rises with sparks and wears a ring),
// bug logs, plugins, tokens and diamonds (warm gold), and the boss's beams (red, lit only while a
// beam is lethal). Each glow is a child object named "glow-light" under the thing it lights, so it
// moves, hides and goes with it; a thing that already has one is left alone (a copied room).

namespace bb {
class SceneObject;
}

namespace game {

class RoomDressing {
public:
    // Lights every tagged thing in `room`'s subtree, inactive ones included.
    static void Dress(bb::SceneObject& room);
    // The name of the glows' objects.
    static constexpr const char* kGlowName = "glow-light";
};

} // namespace game
