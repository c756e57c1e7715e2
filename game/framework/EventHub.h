#pragma once
// EventHub: the four events of one run. Each engine keeps one (Engine::Slot), made when first
// reached, so its handler lists start empty and go with the engine; game code reaches the current
// engine's through EventHandler.

#include "game/data/Enums.h"
#include "game/framework/Event.h"

#include <string>

namespace bb {
class Engine;
}

namespace game {

struct EventHub {
    // Raised by every ability while it counts down, with the countdown text.
    Event<AbilityType, const std::string&> UpdateUIEvent;
    // Raised first by the scene transition routine.
    Event<> BeforeSceneloadEvent;
    // Raised last by the scene transition routine.
    Event<> AfterSceneloadEvent;
    // Raised by the scene transition routine when it leaves a named scene.
    Event<> StartGameEvent;

    // The current engine's hub, made on first use; nullptr outside an engine.
    static EventHub* Current();
    // `engine`'s hub, made on first use.
    static EventHub& Of(bb::Engine& engine);
};

} // namespace game
