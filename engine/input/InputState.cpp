/*
 * Folds a frame's events, one by one, into state the game can query. What is held lasts across
 * frames, while the down and up edges last until the next BeginFrame. Keys are kept as lists of
 * names; mouse buttons, pad buttons and axes sit in fixed arrays reached through a name lookup
 * that gives a negative index for unknown names. Touches share one list, where a phase marks how
 * far each has come. Events must be applied in order, since a press takes the pointer position
 * left by the events before it.
 */
#include "engine/input/InputState.h"

#include "engine/input/internal/InputNames.h"

#include <algorithm>
#include <utility>

namespace bb {

namespace {

// The arrays in InputState have these same sizes and are indexed by the lookups' results, so a
// name added to a table without enlarging its array stops the build here.
static_assert(internal::kMouseButtonNames.size() == 3 && internal::kPadButtonNames.size() == 15 &&
              internal::kPadAxisNames.size() == 6);

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A key pressed, released and pressed again within one frame is listed once, at the place of its
// first press.
void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (!Contains(names, name)) names.emplace_back(name);
}

} // namespace

// False for a repeated press, so the caller leaves the press position and the any-down flag alone.
// `up` is not touched: a release and a new press in one frame show both edges.
bool InputState::Buttons::Press() {
    if (held) return false;
    held = down = true;
    return true;
}

// Leaves `down` set, so a tap shorter than a frame is still seen as a press.
void InputState::Buttons::Release() {
    if (!held) return;
    held = false;
    up = true;
}

void InputState::BeginFrame() {
    m_keysDown.clear();
    m_keysUp.clear();
    for (Buttons& b : m_mouse)
        b.down = b.up = false;
    for (Buttons& b : m_pad)
        b.down = b.up = false;
    // Ended touches must go before the phases are reset; the loop below would make them
    // Stationary, and a lifted finger would stay in the list.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : m_touches)
        t.phase = TouchPhase::Stationary;
    m_scroll = 0;
    m_anyDown = false;
    m_padAdded = m_padRemoved = false;
}

void InputState::Apply(const InputEvent& event) {
    switch (event.type) {
    case InputEventType::KeyDown:
        // A repeated down for a held key makes no new edge.
        if (Contains(m_keysHeld, event.name)) break;
        m_keysHeld.push_back(event.name);
        AddOnce(m_keysDown, event.name);
        m_anyDown = true;
        break;
    case InputEventType::KeyUp: {
        auto it = std::find(m_keysHeld.begin(), m_keysHeld.end(), event.name);
        if (it == m_keysHeld.end()) break;
        m_keysHeld.erase(it);
        AddOnce(m_keysUp, event.name);
        break;
    }
    case InputEventType::MouseMove:
        m_mousePosition = {event.x, event.y};
        break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp: {
        const int i = internal::MouseButtonIndex(event.name);
        if (i < 0) break;
        if (event.type == InputEventType::MouseUp) {
            m_mouse[i].Release();
            m_mouse[i].upAt = m_mousePosition;
        } else if (m_mouse[i].Press()) {
            // The position as of this event: a move to (10, 10), a press and a move to (50, 50) in
            // one frame leave downAt at (10, 10).
            m_mouse[i].downAt = m_mousePosition;
            m_anyDown = true;
        }
        break;
    }
    case InputEventType::Scroll:
        // Adds up, as a frame may bring several wheel events.
        m_scroll += event.y;
        break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
        ApplyTouch(event);
        break;
    case InputEventType::PadButtonDown:
    case InputEventType::PadButtonUp: {
        const int i = internal::PadButtonIndex(event.name);
        if (i < 0) break;
        if (event.type == InputEventType::PadButtonUp) {
            m_pad[i].Release();
        } else if (m_pad[i].Press()) {
            m_anyDown = true;
        }
        break;
    }
    case InputEventType::PadAxis: {
        const int i = internal::PadAxisIndex(event.name);
        // Pins out-of-range values, 1.2 to 1, where the script parser refuses them.
        if (i >= 0) m_axes[i] = std::clamp(event.x, -1.0f, 1.0f);
        break;
    }
    case InputEventType::Quit:
        m_quit = true;
        break;
    case InputEventType::PadAdded:
        m_padConnected = true;
        m_padAdded = true;
        break;
    case InputEventType::PadRemoved:
        // A pad pulled out mid-press sends no releases: nothing it held may stay held.
        for (Buttons& b : m_pad) {
            // Release also sets `up`, so the game sees an ordinary release this frame.
            if (b.held) b.Release();
        }
        // No further axis events come from a removed pad to bring a tilted stick back to rest.
        m_axes.fill(0.0f);
        m_padConnected = false;
        m_padRemoved = true;
        break;
    }
}

void InputState::ApplyTouch(const InputEvent& event) {
    Touch* touch = FindTouchMutable(event.id);
    const Vec2 position{event.x, event.y};
    switch (event.type) {
    case InputEventType::TouchDown:
        // A finger id comes back only after its up; a down on a live id starts that touch afresh.
        if (touch != nullptr) std::erase_if(m_touches, [&](const Touch& t) { return t.id == event.id; });
        // `touch` must not be used from here on: the erase and this push_back can both leave it
        // dangling. The new touch goes last, which keeps the list in the order fingers went down.
        m_touches.push_back({event.id, position, TouchPhase::Began});
        m_anyDown = true;
        break;
    case InputEventType::TouchMove:
        // Moves for an unknown or already ended id are dropped.
        if (touch == nullptr || touch->phase == TouchPhase::Ended) break;
        touch->position = position;
        // Began outlasts a move in the same frame, so the game still sees the touch start, at its
        // newest position.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        break;
    default:
        // The touch stays listed, at its last position, until the next BeginFrame removes it. The
        // event's own position is ignored, as a scripted touch_up carries none.
        if (touch != nullptr) touch->phase = TouchPhase::Ended;
        break;
    }
}

// The pointer leads into m_touches, so it holds only until the next BeginFrame or touch event.
const Touch* InputState::FindTouch(int id) const {
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) { return t.id == id; });
    return it == m_touches.end() ? nullptr : &*it;
}

Touch* InputState::FindTouchMutable(int id) {
    // Casting const away is allowed because this method runs only on a non-const object.
    return const_cast<Touch*>(std::as_const(*this).FindTouch(id));
}

bool InputState::GetKey(std::string_view name) const {
    return Contains(m_keysHeld, name);
}
bool InputState::GetKeyDown(std::string_view name) const {
    return Contains(m_keysDown, name);
}
bool InputState::GetKeyUp(std::string_view name) const {
    return Contains(m_keysUp, name);
}

bool InputState::GetMouseButton(int button) const {
    // The range tests come first, so a bad index never reaches the array.
    return button >= 0 && button < kMouseButtons && m_mouse[button].held;
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && m_mouse[button].down;
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && m_mouse[button].up;
}

Vec2 InputState::MouseDownPosition(int button) const {
    return button >= 0 && button < kMouseButtons ? m_mouse[button].downAt : Vec2{};
}

Vec2 InputState::MouseUpPosition(int button) const {
    return button >= 0 && button < kMouseButtons ? m_mouse[button].upAt : Vec2{};
}

bool InputState::GetPadButton(std::string_view name) const {
    const int i = internal::PadButtonIndex(name);
    return i >= 0 && m_pad[i].held;
}
bool InputState::GetPadButtonDown(std::string_view name) const {
    const int i = internal::PadButtonIndex(name);
    return i >= 0 && m_pad[i].down;
}
bool InputState::GetPadButtonUp(std::string_view name) const {
    const int i = internal::PadButtonIndex(name);
    return i >= 0 && m_pad[i].up;
}

std::vector<std::string> InputState::PadButtonsDown() const {
    std::vector<std::string> names;
    // Goes through the name table, so the result is in table order, not in order of pressing as
    // KeysDown is.
    for (std::size_t i = 0; i < m_pad.size(); ++i) {
        if (m_pad[i].down) names.emplace_back(internal::kPadButtonNames[i]);
    }
    return names;
}

float InputState::GetPadAxis(std::string_view name) const {
    const int i = internal::PadAxisIndex(name);
    return i >= 0 ? m_axes[i] : 0.0f;
}

} // namespace bb
