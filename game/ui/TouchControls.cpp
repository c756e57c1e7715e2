#include "game/ui/TouchControls.h"

#include "engine/core/Engine.h"
#include "game/ui/NullTouchControls.h"

namespace game {

namespace {
// The controls connected in one run; held through a Ref, so destroyed controls read as gone.
struct ConnectedTouchControls {
    bb::Ref<bb::Component> owner;
    TouchControls* controls = nullptr;
};
} // namespace

TouchControls& TouchControls::Current() {
    static NullTouchControls none;
    const bb::Engine* engine = bb::Engine::Current();
    const ConnectedTouchControls* connected =
        engine != nullptr ? engine->FindSlot<ConnectedTouchControls>() : nullptr;
    if (connected != nullptr && connected->owner && connected->controls != nullptr)
        return *connected->controls;
    return none;
}

void TouchControls::Connect(bb::Component& owner, TouchControls& controls) {
    ConnectedTouchControls& connected = owner.engine().Slot<ConnectedTouchControls>();
    connected.owner = &owner;
    connected.controls = &controls;
}

} // namespace game
