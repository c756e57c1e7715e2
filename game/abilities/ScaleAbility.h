#pragma once
// ScaleAbility: multiplies the character's local scale by `scaleMultiplier` (the skeleton and the
// collider scale with it) and halves its weight, then restores both. Passive: by itself each time
// the cooldown elapses, for `abilityDuration` seconds, the next cooldown starting after the end.
// Active: the ability key toggles it. A clone never carries this component.

#include "game/abilities/Ability.h"

namespace game {

class ScaleAbility : public Ability {
    BB_COMPONENT(ScaleAbility)
public:
    static constexpr AbilityType kType = AbilityType::Sacle;

    float scaleMultiplier = 2;
    // Taken on the first frame.
    bb::Vec3 originalScale{1, 1, 1};
    float originalWetght = 2;
    bool isScaling = false;
    // Seconds since the scaling started; advanced in Passive mode only.
    float scaleTimer = 0;
    // How far above the character's head the ring floats, in units of `offset`.
    float scaleOffset = 1.6f;

    void ResetAbility() override { status = AbilityStatus::Done; }
    void StartScale();
    // Back to the first-frame scale and weight; a new cooldown follows.
    void EndScale();

    static void Describe(bb::TypeInfo<ScaleAbility>& t);

protected:
    void FirstFrame() override;
    void EveryFrame() override;

private:
    void PlaceRing();
    void SetWeight(float weight);
};

} // namespace game
