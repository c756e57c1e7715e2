/*
 * Finds the hub in the engine's own slot; Current() goes through Of(), so both reach the same
 * object.
 */
#include "game/framework/EventHub.h"

#include "engine/core/Engine.h"

namespace game {

EventHub* EventHub::Current() {
    bb::Engine* engine = bb::Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

EventHub& EventHub::Of(bb::Engine& engine) {
    return engine.Slot<EventHub>();
}

} // namespace game
