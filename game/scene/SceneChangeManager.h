#pragma once
// SceneChangeManager: loads the menu at start-up and switches between the menu and the chapter
// through one routine that raises the scene and start-game events of EventHandler.

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/framework/SingletonComponent.h"

#include <string>

namespace game {

class SceneChangeManager : public SingletonComponent<SceneChangeManager> {
    BB_COMPONENT(SceneChangeManager)
public:
    // Starts TransitionToScene(from, to, Single) on this manager.
    void Transition(const std::string& from, const std::string& to);
    // Starts TransitionToScene(from, to, Additive) on this manager. Before it returns, the
    // before-load event and (for a named `from`) the start-game event have been raised.
    void TransitionAdditive(const std::string& from, const std::string& to);
    // The transition: raises BeforeSceneloadEvent; if `from` is named, raises StartGameEvent and,
    // when additive, unloads `from` and waits for that; then requests the load of `to` (its objects
    // come up next frame) and raises AfterSceneloadEvent. Start it on this manager.
    bb::Routine TransitionToScene(std::string from, std::string to, bb::LoadSceneMode loadSceneMode);

protected:
    // Loads "Menu" additively, without any event.
    void Start() override;
};

} // namespace game
