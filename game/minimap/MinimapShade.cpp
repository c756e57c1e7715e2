#include "game/minimap/MinimapShade.h"

#include "engine/core/SceneObject.h"
#include "game/level/Level.h"
#include "game/persistence/SaveLoadManager.h"

namespace game {

void MinimapShade::Update() {
    bb::SceneObject* parent = object().parent();
    if (currLevelName.empty() && parent != nullptr && parent->GetComponent<Level>() != nullptr) {
        currLevelName = parent->name();
        return;
    }
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves != nullptr && object().activeSelf() && saves->playerData().HasEenterLevel(currLevelName))
        object().SetActive(false);
}

void MinimapShade::Describe(bb::TypeInfo<MinimapShade>& t) {
    t.Field("currLevelName", &MinimapShade::currLevelName);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MinimapShade)
