#pragma once
// RoomDressing: the light a room's lit things get when it comes up, found by tag so no room's
// data has to list them: lasers and hazards (red streaks, pulsing), save points once activated,
// teleport points and ability givers (cyan; a giver also rises with sparks and wears a ring),
// bug logs, plugins, tokens and diamonds (warm gold), and the boss's beams (red, lit only while a
// beam is lethal). The lights go into the room's RoomLights, anchored to what they light, so they
// move, hide and go with it while no object is added under a lit thing.

namespace bb {
class SceneObject;
}

namespace game {

class RoomLights;

class RoomDressing {
public:
    // Lights every tagged thing in `room`'s subtree, inactive ones included, into `lights`.
    static void Dress(bb::SceneObject& room, RoomLights& lights);
    // The giver's sparks (a particle emitter child of this name).
    static constexpr const char* kSparksName = "glow-sparks";
};

} // namespace game
