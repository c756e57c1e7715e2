/*
 * Shows or hides a panel by switching its object on or off, and registers both operations by name
 * in its type description.
 */
#include "game/ui/GameUIParent.h"

#include "engine/core/SceneObject.h"

namespace game {

void GameUIParent::Describe(bb::TypeInfo<GameUIParent>& t) {
    t.Op("Show", &GameUIParent::Show).Op("Hide", &GameUIParent::Hide);
}

void GameUIParent::Show() {
    object().SetActive(true);
}
void GameUIParent::Hide() {
    object().SetActive(false);
}

} // namespace game

BB_REGISTER_COMPONENT(game::GameUIParent)
