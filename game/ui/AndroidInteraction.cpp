/*
 * Fetches the current activity through the Java bridge, which is looked up on each call, so that a
 * missing bridge surfaces as a JavaError and not as a null pointer.
 */
#include "game/ui/AndroidInteraction.h"

#include "engine/platform/JavaBridge.h"

namespace game {

bb::JavaObject AndroidInteraction::GetCurrentlyActivity(const bb::Engine& engine) const {
    const bb::JavaBridge* bridge = bb::JavaBridge::Of(engine);
    if (bridge == nullptr) throw bb::JavaError("no host bridge is running");
    bb::JavaClass player = bridge->FindClass(std::string(bb::JavaBridge::kPlayerClass));
    return player.GetStaticObject("currentActivity"); // the handle is released when `player` goes
}

} // namespace game
