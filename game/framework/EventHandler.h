#pragma once
// The game's static event hub. Scene changes and the start of a game are announced here; see
// Event for the order and removal rules. Subscribers add their handler when enabled and remove it
// when disabled. Main thread only.

#include "game/data/Enums.h"
#include "game/framework/Event.h"

#include <string>

namespace game {

class EventHandler {
public:
    // Raised by every ability while it counts down, with the countdown text.
    static inline Event<AbilityType, const std::string&> UpdateUIEvent;
    // Raised first by the scene transition routine.
    static inline Event<> BeforeSceneloadEvent;
    // Raised last by the scene transition routine.
    static inline Event<> AfterSceneloadEvent;
    // Raised by the scene transition routine when it leaves a named scene.
    static inline Event<> StartGameEvent;

    // Raises UpdateUIEvent.
    static void CallUpdateUIEvent(AbilityType abilityType, const std::string& countdown);
    // Raises BeforeSceneloadEvent.
    static void CallBeforeSceneloadEvent();
    // Raises AfterSceneloadEvent.
    static void CallAfterSceneloadEvent();
    // Raises StartGameEvent.
    static void CallStartGameEvent();

    // Tests only: empties the four handler lists (the game itself never clears them).
    static void ResetForTests();
};

} // namespace game
