#pragma once
// MobileController: the on-screen touch controls of a phone. It owns the floating joystick and the
// jump, switch, control and teleport buttons, and turns their presses into the flags and heading
// gameplay polls through TouchControls (it connects itself as the controls in use on a phone).
// Its own rectangle covers the screen under the buttons: a finger that goes down in the left
// kLeftShare of the screen brings the stick there and drives it until it lifts; other fingers
// (a button held at the same time, a tap elsewhere) never move or reset it. The teleport button
// starts hidden; the control button shows exactly while a control ability is set. On desktop it
// shows nothing and connects nothing (the null controls answer).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/framework/SingletonComponent.h"
#include "game/ui/TouchControls.h"
#include "game/ui/mobile/Joystick.h"
#include "game/ui/mobile/MobileButton.h"

#include <optional>
#include <string>

namespace game {

class MobileController : public SingletonComponent<MobileController>,
                         public TouchControls,
                         public bb::IPointerDownHandler,
                         public bb::IPointerUpHandler,
                         public bb::IDragHandler {
    BB_COMPONENT(MobileController)
public:
    // The share of the screen's width, from the left, where a finger takes the stick (strictly less).
    static constexpr float kLeftShare = 0.28f;

    bb::Ref<Joystick> joystick;
    bb::Ref<MobileButton> jumpBtn;
    bb::Ref<MobileButton> switchBtn;
    bb::Ref<MobileButton> controlBtn;
    bb::Ref<MobileButton> teleportBtn;
    std::string upDown;    // the switch button's picture in the vertical mode
    std::string leftRight; // and in the horizontal mode
    // The stick's home, as its anchored position in this rectangle (kept over a resize).
    bb::Vec2 _joystickPostion;
    bool isUpDown = true;
    AbilityType controlAbilityType = AbilityType::None;

    // Android or iPhone.
    static bool IsMobile();

    bb::Vec2 Direction() const override;
    bool Jump() const override { return m_jump; }
    void ClearJump() override { m_jump = false; }
    bool Control() const override { return m_control; }
    void ClearControl() override { m_control = false; }
    bool Switch() const override { return m_switch; }
    void ClearSwitch() override { m_switch = false; }
    bool TouchDown() const override { return m_touchDown; }
    void ClearTouchDown() override { m_touchDown = false; }
    void SetControlAbilityType(AbilityType abilityType) override { controlAbilityType = abilityType; }
    void SetTeleportStatus(bool status) override;

    // Shows the controls on a phone only; Hide always hides them.
    void Show();
    void Hide();

    void OnPointerDown(bb::PointerEventData& event) override;
    void OnPointerUp(bb::PointerEventData& event) override;
    void OnDrag(bb::PointerEventData& event) override;

    static void Describe(bb::TypeInfo<MobileController>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void JumpClick() { m_jump = true; }
    void SwitchClick();
    void ControlClick() { m_control = true; }
    void MobileTeleportClick() { m_touchDown = true; }
    // The stick back home; with returnToCenter, knob and heading reset too.
    void ReleaseStick(bb::PointerEventData* event);
    void ShowSwitchPicture();

    bool m_jump = false, m_switch = false, m_control = false, m_touchDown = false;
    std::optional<int> m_stickFinger; // the pointer that holds the stick
    int m_jumpId = 0, m_switchId = 0, m_controlId = 0, m_teleportId = 0;
};

} // namespace game
