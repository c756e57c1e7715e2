#include "game/ui/TouchControls.h"

#include "engine/core/Component.h"
#include "game/ui/NullTouchControls.h"

namespace game {

namespace {
// Held through a Ref, so controls destroyed with their engine read as gone.
bb::Ref<bb::Component> g_owner;
TouchControls* g_controls = nullptr;
} // namespace

TouchControls& TouchControls::Current() {
    static NullTouchControls none;
    if (g_owner && g_controls != nullptr) return *g_controls;
    return none;
}

void TouchControls::Connect(bb::Component& owner, TouchControls& controls) {
    g_owner = &owner;
    g_controls = &controls;
}

} // namespace game
