/*
 * Loads the menu when the game starts and runs each scene change as a routine that raises the
 * before and after events around the load.
 */
#include "game/scene/SceneChangeManager.h"

#include "engine/core/Engine.h"
#include "game/data/Enums.h"
#include "game/framework/EventHandler.h"

namespace game {

void SceneChangeManager::Start() {
    if (object().destroyPending()) return; // a duplicate on its way out
    engine().LoadScene(SceneNameText(SceneName::Menu), bb::LoadSceneMode::Additive);
}

void SceneChangeManager::Transition(const std::string& from, const std::string& to) {
    StartRoutine(TransitionToScene(from, to, bb::LoadSceneMode::Single));
}

void SceneChangeManager::TransitionAdditive(const std::string& from, const std::string& to) {
    StartRoutine(TransitionToScene(from, to, bb::LoadSceneMode::Additive));
}

// The names are taken by value because the routine can suspend at co_await and outlive the
// caller's strings.
bb::Routine SceneChangeManager::TransitionToScene(std::string from, std::string to,
                                                  bb::LoadSceneMode loadSceneMode) {
    EventHandler::CallBeforeSceneloadEvent();
    // An empty `from` skips both the start-game event and the unload. Only an additive load needs
    // the explicit unload, awaited before `to` is loaded.
    if (!from.empty()) {
        EventHandler::CallStartGameEvent();
        if (loadSceneMode == bb::LoadSceneMode::Additive) co_await engine().UnloadSceneAsync(from);
    }
    engine().LoadScene(to, loadSceneMode);
    EventHandler::CallAfterSceneloadEvent();
}

} // namespace game

BB_REGISTER_COMPONENT(game::SceneChangeManager)
