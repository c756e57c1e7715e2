/*
 * Resets the singletons first, then the event handlers, with one call each.
 */
#include "game/framework/TestReset.h"

#include "game/framework/EventHandler.h"
#include "game/framework/SingletonComponent.h"

namespace game {

void ResetProcessStateForTests() {
    ResetSingletonsForTests();
    EventHandler::ResetForTests();
}

} // namespace game
