/*
 * Ties a trigger collider to the Level above it and passes itself to the LevelManager when asked
 * to make that room current.
 */
#include "game/level/CurrLevel.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/level/LevelManager.h"

namespace game {

void CurrLevel::Start() {
    Room();
}

Level* CurrLevel::Room() {
    // The lookup repeats while currLevel is empty, so Room() also works before Start() and can
    // return nullptr when no ancestor has a Level.
    if (!currLevel) currLevel = object().GetComponentInParent<Level>();
    return currLevel.get();
}

bool CurrLevel::Holds(bb::Vec2 point) const {
    const auto* area = GetComponent<bb::BoxCollider2D>();
    return area != nullptr && area->OverlapPoint(point);
}

void CurrLevel::ToCurrLevel() {
    if (LevelManager* levels = LevelManager::Instance()) levels->ToCurrLevel(*this);
}

void CurrLevel::Describe(bb::TypeInfo<CurrLevel>& t) {
    t.Field("currLevel", &CurrLevel::currLevel).Op("ToCurrLevel", &CurrLevel::ToCurrLevel);
}

} // namespace game

BB_REGISTER_COMPONENT(game::CurrLevel);
