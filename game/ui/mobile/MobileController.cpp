/*
 * Turns touches into state that gameplay polls. Button listeners latch flags that stay set until
 * the matching Clear call, while pointer events are filtered by finger id before they reach the
 * joystick. Start must run before the first touch, since it subscribes the buttons and records the
 * home position to which a release returns the stick.
 */
#include "game/ui/mobile/MobileController.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

void SetShown(const bb::Ref<MobileButton>& button, bool shown) {
    if (button) button->object().SetActive(shown);
}

} // namespace

void MobileController::Describe(bb::TypeInfo<MobileController>& t) {
    // Its first frame runs before the UI manager's, whose HideAll hides it before it has set up.
    t.Order(-100)
        .Field("joystick", &MobileController::joystick)
        .Field("jumpBtn", &MobileController::jumpBtn)
        .Field("switchBtn", &MobileController::switchBtn)
        .Field("controlBtn", &MobileController::controlBtn)
        .Field("teleportBtn", &MobileController::teleportBtn)
        .Field("upDown", &MobileController::upDown)
        .Field("leftRight", &MobileController::leftRight)
        .Op("Show", &MobileController::Show)
        .Op("Hide", &MobileController::Hide);
}

bool MobileController::IsMobile() {
    return bb::Platform::IsPhone();
}

void MobileController::Awake() {
    SingletonComponent::Awake();
    // The base Awake comes first because its outcome is tested here: an object already due for
    // destruction must not become the controls in use.
    if (object().destroyPending()) return;
    if (IsMobile()) TouchControls::Connect(*this);
}

void MobileController::Start() {
    SetShown(teleportBtn, false);
    const bool mobile = IsMobile();
    if (joystick) joystick->object().SetActive(mobile);
    SetShown(jumpBtn, mobile);
    SetShown(switchBtn, mobile);
    SetShown(controlBtn, mobile);
    if (mobile) {
        // The mode is set before the picture is chosen, so flag and sprite agree from the start.
        isUpDown = true;
        ShowSwitchPicture();
        Subscribe();
    }
    // Read before any finger can move the stick; ReleaseStick puts this value back.
    if (joystick) {
        if (auto* rect = joystick->object().GetComponent<bb::RectTransform>())
            _joystickPostion = rect->anchoredPosition();
    }
}

void MobileController::Subscribe() {
    // Each listener holds its own copy of this Ref and tests it before the call, so a click does
    // nothing once the Ref is empty.
    bb::Ref<MobileController> self(this);
    auto on = [&self](const bb::Ref<MobileButton>& button, void (MobileController::*click)()) {
        // An id of 0 marks a button that was never subscribed; OnDestroy skips it.
        if (!button) return 0;
        return button->OnDown.AddListener([self, click] {
            if (self) (self.get()->*click)();
        });
    };
    m_jumpId = on(jumpBtn, &MobileController::JumpClick);
    m_switchId = on(switchBtn, &MobileController::SwitchClick);
    m_controlId = on(controlBtn, &MobileController::ControlClick);
    m_teleportId = on(teleportBtn, &MobileController::MobileTeleportClick);
}

// On desktop Subscribe never ran, so the ids are still 0 and nothing is removed.
void MobileController::OnDestroy() {
    auto off = [](const bb::Ref<MobileButton>& button, int id) {
        if (button && id != 0) button->OnDown.RemoveListener(id);
    };
    off(jumpBtn, m_jumpId);
    off(switchBtn, m_switchId);
    off(controlBtn, m_controlId);
    off(teleportBtn, m_teleportId);
}

void MobileController::Update() {
    if (!IsMobile() || !controlBtn) return;
    // Polled each frame, so a change of ability type needs no notification; SetActive is called
    // only when the visibility differs.
    const bool shown = controlAbilityType != AbilityType::None;
    if (controlBtn->object().activeSelf() != shown) controlBtn->object().SetActive(shown);
}

void MobileController::OnDisable() {
    // Hidden with a finger on the stick: that finger's release will never arrive.
    if (m_stickFinger) ReleaseStick(nullptr);
}

bb::Vec2 MobileController::Direction() const {
    return joystick ? joystick->Direction() : bb::Vec2{};
}

void MobileController::SetTeleportStatus(bool status) {
    SetShown(teleportBtn, status);
}

void MobileController::Show() {
    if (IsMobile()) object().SetActive(true);
}

void MobileController::Hide() {
    object().SetActive(false);
}

void MobileController::SwitchClick() {
    // The flag waits for ClearSwitch, but the mode and its picture change at once.
    m_switch = true;
    isUpDown = !isUpDown;
    ShowSwitchPicture();
}

void MobileController::ShowSwitchPicture() {
    if (!switchBtn) return;
    if (auto* image = switchBtn->object().GetComponent<bb::Image>())
        image->sprite = isUpDown ? upDown : leftRight;
}

// ---- the floating stick -------------------------------------------------------------------------

void MobileController::OnPointerDown(bb::PointerEventData& event) {
    bb::Log::Info("({:.2f}, {:.2f})", event.position.x, event.position.y);
    // While one finger holds the stick, a second press on the left cannot take it over.
    if (m_stickFinger || !joystick) return;
    // On a screen 1920 wide the limit is 537.6: a press at x = 537 takes the stick, one at 538
    // does not.
    if (event.position.x < kLeftShare * static_cast<float>(bb::Screen::width())) {
        m_stickFinger = event.pointerId;
        joystick->transform().SetPosition({event.position.x, event.position.y, 0});
        joystick->OnPointerDown(event);
    }
}

void MobileController::OnDrag(bb::PointerEventData& event) {
    // An empty m_stickFinger equals no pointer id, so drags are also ignored while nobody holds
    // the stick.
    if (m_stickFinger != event.pointerId || !joystick) return;
    // Beyond the stick's share of the screen the knob and the heading keep their last values.
    if (event.position.x < kLeftShare * static_cast<float>(bb::Screen::width())) joystick->OnDrag(event);
}

void MobileController::OnPointerUp(bb::PointerEventData& event) {
    if (m_stickFinger != event.pointerId) return;
    ReleaseStick(&event);
}

void MobileController::ReleaseStick(bb::PointerEventData* event) {
    // Freed before the joystick check, so that even without a joystick the finger does not stay
    // recorded as the holder.
    m_stickFinger.reset();
    if (!joystick) return;
    if (auto* rect = joystick->object().GetComponent<bb::RectTransform>())
        rect->SetAnchoredPosition(_joystickPostion);
    // OnDisable has no event to pass and Joystick::OnPointerUp takes a reference, so the null case
    // applies the same returnToCenter rule directly.
    if (event != nullptr) {
        joystick->OnPointerUp(*event);
    } else if (joystick->returnToCenter) {
        joystick->ResetPosition();
    }
}

} // namespace game

BB_REGISTER_COMPONENT(game::MobileController)
