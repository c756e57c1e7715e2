#pragma once
// NullTouchControls: the touch controls of a device without them: no heading, no press, and a
// control button that is never shown.

#include "game/ui/TouchControls.h"

namespace game {

class NullTouchControls final : public TouchControls {
public:
    bb::Vec2 Direction() const override { return {}; }
    bool Jump() const override { return false; }
    void ClearJump() override {}
    bool Control() const override { return false; }
    void ClearControl() override {}
    bool Switch() const override { return false; }
    void ClearSwitch() override {}
    bool TouchDown() const override { return false; }
    void ClearTouchDown() override {}
    void SetControlAbilityType(AbilityType /*abilityType*/) override {}
};

} // namespace game
