#pragma once
// MobileButton: a press-only touch button: a finger going down on it runs the OnDown listeners at
// once (the release does nothing), so a tap is seen in the frame it starts.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace game {

class MobileButton : public bb::Component, public bb::IPointerDownHandler {
    BB_COMPONENT(MobileButton)
public:
    bb::UiEvent<> OnDown;

    void OnPointerDown(bb::PointerEventData& event) override;

    static void Describe(bb::TypeInfo<MobileButton>& t);
};

} // namespace game
