#pragma once
// CursorManager: no behaviour yet; it exists so that a cursor manager object can sit in the scene.

#include "engine/core/ComponentRegistry.h"
#include "game/framework/SingletonComponent.h"

namespace game {

class CursorManager : public SingletonComponent<CursorManager> {
    BB_COMPONENT(CursorManager)
};

} // namespace game
