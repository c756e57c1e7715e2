/*
 * Registers GameManager as a component; its single-instance behaviour comes from
 * SingletonComponent.
 */
#include "game/framework/GameManager.h"

BB_REGISTER_COMPONENT(game::GameManager)
