/*
 * Forwards each Call function to Raise on the door of the same event, which runs the current
 * engine's handlers and does nothing outside an engine.
 */
#include "game/framework/EventHandler.h"

namespace game {

void EventHandler::CallUpdateUIEvent(AbilityType abilityType, const std::string& countdown) {
    UpdateUIEvent.Raise(abilityType, countdown);
}

void EventHandler::CallBeforeSceneloadEvent() {
    BeforeSceneloadEvent.Raise();
}

void EventHandler::CallAfterSceneloadEvent() {
    AfterSceneloadEvent.Raise();
}

void EventHandler::CallStartGameEvent() {
    StartGameEvent.Raise();
}

} // namespace game
