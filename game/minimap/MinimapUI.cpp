/*
 * Switches the panel's object on and off with isShow kept in step, and remembers the panel in an
 * engine slot so that the static Shown can find it.
 */
#include "game/minimap/MinimapUI.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// The panel shown last in one run.
struct ShownPanel {
    bb::Ref<MinimapUI> panel;
};
} // namespace

bool MinimapUI::Shown() {
    const bb::Engine* engine = bb::Engine::Current();
    const ShownPanel* shown = engine != nullptr ? engine->FindSlot<ShownPanel>() : nullptr;
    // Hide leaves the panel in the slot, so isShow decides the answer.
    return shown != nullptr && shown->panel && shown->panel->isShow;
}

void MinimapUI::Start() {
    if (!isShow) Hide();
}

void MinimapUI::Show() {
    // Set before the object is activated, so that a Start following the activation finds it true
    // and does not hide the panel again.
    isShow = true;
    engine().Slot<ShownPanel>().panel = this;
    object().SetActive(true);
}

void MinimapUI::Hide() {
    isShow = false;
    object().SetActive(false);
}

void MinimapUI::CloseClick() {
    if (UIManager* ui = UIManager::Instance()) ui->HideMinimapUI();
}

void MinimapUI::Describe(bb::TypeInfo<MinimapUI>& t) {
    t.Base<GameUIParent>().Field("isShow", &MinimapUI::isShow).Op("CloseClick", &MinimapUI::CloseClick);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MinimapUI)
