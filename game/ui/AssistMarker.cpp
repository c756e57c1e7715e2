/*
 * Polls the options each frame and switches the badge to match, so a changed assist shows without
 * the options code having to notify anyone.
 */
#include "game/ui/AssistMarker.h"

#include "game/options/GameOptions.h"

namespace game {

void AssistMarker::Start() {
    Refresh();
}

void AssistMarker::Update() {
    Refresh();
}

void AssistMarker::Refresh() {
    if (!badge) return;
    const bool on = Options().AnyAssistOn();
    if (badge->activeSelf() != on) badge->SetActive(on);
}

void AssistMarker::Describe(bb::TypeInfo<AssistMarker>& t) {
    t.Field("badge", &AssistMarker::badge);
}

} // namespace game

BB_REGISTER_COMPONENT(game::AssistMarker)
