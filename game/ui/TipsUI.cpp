/*
 * Puts a string into the text widget beside it; without one, nothing changes.
 */
#include "game/ui/TipsUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

void TipsUI::SetText(const std::string& text) {
    if (auto* widget = object().GetComponent<bb::Text>()) widget->text = text;
}

} // namespace game

BB_REGISTER_COMPONENT(game::TipsUI)
