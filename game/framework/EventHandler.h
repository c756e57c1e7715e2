#pragma once
// The game's static event hub. Scene changes and the start of a game are announced here; see
// Event for the order and removal rules. Subscribers add their handler when enabled and remove it
// when disabled. The handler lists belong to the run: each engine has its own EventHub, and these
// doors reach it (docs/per-run-state.md). Main thread only.

#include "game/data/Enums.h"
#include "game/framework/EventDoor.h"

#include <string>

namespace game {

class EventHandler {
public:
    // Raised by every ability while it counts down, with the countdown text.
    static constexpr EventDoor<AbilityType, const std::string&> UpdateUIEvent{"UpdateUIEvent",
                                                                              &EventHub::UpdateUIEvent};
    // Raised first by the scene transition routine.
    static constexpr EventDoor<> BeforeSceneloadEvent{"BeforeSceneloadEvent",
                                                      &EventHub::BeforeSceneloadEvent};
    // Raised last by the scene transition routine.
    static constexpr EventDoor<> AfterSceneloadEvent{"AfterSceneloadEvent", &EventHub::AfterSceneloadEvent};
    // Raised by the scene transition routine when it leaves a named scene.
    static constexpr EventDoor<> StartGameEvent{"StartGameEvent", &EventHub::StartGameEvent};

    // Raises UpdateUIEvent.
    static void CallUpdateUIEvent(AbilityType abilityType, const std::string& countdown);
    // Raises BeforeSceneloadEvent.
    static void CallBeforeSceneloadEvent();
    // Raises AfterSceneloadEvent.
    static void CallAfterSceneloadEvent();
    // Raises StartGameEvent.
    static void CallStartGameEvent();
};

} // namespace game
