/*
 * Registers the cursor manager component with the engine under its class.
 */
#include "game/framework/CursorManager.h"

BB_REGISTER_COMPONENT(game::CursorManager)
