#include "engine/input/GameControls.h"

#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {

constexpr std::string_view kHorizontal = "Horizontal";
constexpr std::string_view kJump = "Jump";

struct PadStandIn {
    std::string_view key;
    std::string_view padButton;
};
constexpr PadStandIn kKeyStandIns[] = {{"f", "x"}, {"e", "y"}};
constexpr std::string_view kRightMouseStandIn = "rightshoulder";
constexpr int kRightMouse = 1;

std::string_view PadButtonFor(std::string_view key) {
    for (const PadStandIn& s : kKeyStandIns) {
        if (s.key == key) return s.padButton;
    }
    return {};
}

float MoveTowards(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

} // namespace

float GameControls::DigitalHorizontal(const InputState& s) {
    const bool right = s.GetKey("d") || s.GetKey("right") || s.GetPadButton("dpright");
    const bool left = s.GetKey("a") || s.GetKey("left") || s.GetPadButton("dpleft");
    return static_cast<float>(right) - static_cast<float>(left);
}

float GameControls::StickHorizontal(const InputState& s) {
    const float x = s.GetPadAxis("leftx");
    if (std::abs(x) < kStickDeadZone) return 0.0f;
    // Rescaled so that the value starts at 0 at the dead zone's edge.
    return std::copysign((std::abs(x) - kStickDeadZone) / (1.0f - kStickDeadZone), x);
}

void GameControls::Update(const InputState& s, float unscaledDelta) {
    const float target = DigitalHorizontal(s);
    if (target != 0 && m_horizontal != 0 && (target > 0) != (m_horizontal > 0)) m_horizontal = 0;
    const float rate = target != 0 ? kSensitivity : kGravity;
    m_horizontal = MoveTowards(m_horizontal, target, rate * std::max(0.0f, unscaledDelta));
    m_horizontalRaw = target;
    m_stick = StickHorizontal(s);

    const bool held = s.GetKey("space") || s.GetPadButton("a");
    m_jump.down = s.GetKeyDown("space") || s.GetPadButtonDown("a");
    m_jump.up = (s.GetKeyUp("space") || s.GetPadButtonUp("a")) && !held;
    m_jump.held = held;
}

float GameControls::GetAxis(std::string_view name) const {
    if (name != kHorizontal) return 0.0f;
    return std::abs(m_stick) > std::abs(m_horizontal) ? m_stick : m_horizontal;
}

float GameControls::GetAxisRaw(std::string_view name) const {
    if (name != kHorizontal) return 0.0f;
    return m_horizontalRaw != 0 ? m_horizontalRaw : m_stick;
}

bool GameControls::GetButton(std::string_view name) const {
    return name == kJump && m_jump.held;
}
bool GameControls::GetButtonDown(std::string_view name) const {
    return name == kJump && m_jump.down;
}
bool GameControls::GetButtonUp(std::string_view name) const {
    return name == kJump && m_jump.up;
}

bool GameControls::GetKey(const InputState& s, std::string_view key) {
    const std::string_view pad = PadButtonFor(key);
    return s.GetKey(key) || (!pad.empty() && s.GetPadButton(pad));
}

bool GameControls::GetKeyDown(const InputState& s, std::string_view key) {
    const std::string_view pad = PadButtonFor(key);
    return s.GetKeyDown(key) || (!pad.empty() && s.GetPadButtonDown(pad));
}

bool GameControls::GetKeyUp(const InputState& s, std::string_view key) {
    const std::string_view pad = PadButtonFor(key);
    if (pad.empty()) return s.GetKeyUp(key);
    // Up only once neither the key nor its stand-in is held.
    return (s.GetKeyUp(key) || s.GetPadButtonUp(pad)) && !GetKey(s, key);
}

bool GameControls::GetMouseButton(const InputState& s, int button) {
    return s.GetMouseButton(button) || (button == kRightMouse && s.GetPadButton(kRightMouseStandIn));
}

bool GameControls::GetMouseButtonDown(const InputState& s, int button) {
    return s.GetMouseButtonDown(button) || (button == kRightMouse && s.GetPadButtonDown(kRightMouseStandIn));
}

bool GameControls::GetMouseButtonUp(const InputState& s, int button) {
    if (button != kRightMouse) return s.GetMouseButtonUp(button);
    return (s.GetMouseButtonUp(button) || s.GetPadButtonUp(kRightMouseStandIn)) && !GetMouseButton(s, button);
}

} // namespace bb
