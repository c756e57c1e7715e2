#pragma once
// TouchControls: what gameplay reads of the on-screen touch controls: the joystick's heading, the
// press flags the buttons set (each stays set until the code that acts on it clears it: the
// movement clears Jump, the abilities Control and Switch, the teleport points TouchDown), and the
// ability the control button fires. Current() is the one way to them: the mobile controller
// connects itself on phones; on desktop, and until it lands, the null controls answer (no heading,
// no press). Main thread.

#include "engine/core/Math.h"
#include "game/data/Enums.h"

namespace bb {
class Component;
}

namespace game {

class TouchControls {
public:
    virtual ~TouchControls() = default;

    // The joystick: a unit heading towards the finger, or (0, 0); gameplay uses its x.
    virtual bb::Vec2 Direction() const = 0;
    // The jump button was pressed.
    virtual bool Jump() const = 0;
    virtual void ClearJump() = 0;
    // The control button (fires the ability holding the Active plugin) was pressed.
    virtual bool Control() const = 0;
    virtual void ClearControl() = 0;
    // The switch button (the teleport's axis) was pressed.
    virtual bool Switch() const = 0;
    virtual void ClearSwitch() = 0;
    // The teleport button was pressed; whichever teleport point sees it first takes it.
    virtual bool TouchDown() const = 0;
    virtual void ClearTouchDown() = 0;
    // Shows or hides the teleport button (the player stepped onto or off a teleport point).
    virtual void SetTeleportStatus(bool /*shown*/) {}
    // The ability the control button fires; None hides the button.
    virtual void SetControlAbilityType(AbilityType abilityType) = 0;

    // The controls in use in the current engine: the connected ones while their component lives,
    // else the null ones (also outside an engine).
    static TouchControls& Current();
    // Makes `controls` (a component) the ones in use in its engine, for as long as it lives.
    template <class C> static void Connect(C& controls) { Connect(controls, controls); }

private:
    static void Connect(bb::Component& owner, TouchControls& controls);
};

} // namespace game
