#pragma once
// AndroidInteraction: obtains the current activity of the host application, which the host
// bridge's calls take as their one argument.

#include "engine/platform/JavaValue.h"
#include "game/framework/SingletonBase.h"

namespace bb {
class Engine;
}

namespace game {

class AndroidInteraction : public SingletonBase<AndroidInteraction> {
public:
    // Opens the engine's player class, reads its static field `currentActivity` and releases the
    // class handle (also when the read fails). Throws bb::JavaError on a failure, also without a
    // bridge in `engine`.
    bb::JavaObject GetCurrentlyActivity(const bb::Engine& engine) const;
};

} // namespace game
