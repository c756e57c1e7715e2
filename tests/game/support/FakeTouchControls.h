#pragma once
// FakeTouchControls: touch controls a test sets by hand; Connect() makes them the ones in use
// until the engine that holds them goes away.

#include "engine/core/Engine.h"
#include "game/ui/TouchControls.h"

namespace gametest {

class FakeTouchControls : public bb::Component, public game::TouchControls {
    BB_COMPONENT(FakeTouchControls)
public:
    bb::Vec2 direction;
    bool jump = false, control = false, switched = false, touchDown = false;
    game::AbilityType controlAbilityType = game::AbilityType::None;

    // A new object carrying fake controls, connected.
    static FakeTouchControls& Connect(bb::Engine& engine) {
        auto* controls = engine.CreateObject("TouchControls")->AddComponent<FakeTouchControls>();
        game::TouchControls::Connect(*controls);
        return *controls;
    }

    bb::Vec2 Direction() const override { return direction; }
    bool Jump() const override { return jump; }
    void ClearJump() override { jump = false; }
    bool Control() const override { return control; }
    void ClearControl() override { control = false; }
    bool Switch() const override { return switched; }
    void ClearSwitch() override { switched = false; }
    bool TouchDown() const override { return touchDown; }
    void ClearTouchDown() override { touchDown = false; }
    void SetControlAbilityType(game::AbilityType type) override { controlAbilityType = type; }
};

} // namespace gametest
