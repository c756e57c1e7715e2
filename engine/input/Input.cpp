#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace bb {

namespace {
// Null both when there is no current engine and when that engine has no InputSystem; the callers
// below turn either into a neutral value.
const InputSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}
} // namespace

// Points into the input system, so it should be fetched anew rather than kept.
const InputState* Input::State() {
    const InputSystem* system = System();
    return system ? &system->state() : nullptr;
}

const GameControls* Input::Controls() {
    const InputSystem* system = System();
    return system ? &system->controls() : nullptr;
}

bool Input::GetKey(std::string_view key) {
    // One lookup supplies both the controls and the state, so the two belong to the same system.
    const InputSystem* s = System();
    return s && s->controls().GetKey(s->state(), key);
}
bool Input::GetKeyDown(std::string_view key) {
    const InputSystem* s = System();
    return s && s->controls().GetKeyDown(s->state(), key);
}
bool Input::GetKeyUp(std::string_view key) {
    const InputSystem* s = System();
    return s && s->controls().GetKeyUp(s->state(), key);
}
bool Input::GetMouseButton(int b) {
    const InputSystem* s = System();
    return s && s->controls().GetMouseButton(s->state(), b);
}
bool Input::GetMouseButtonDown(int b) {
    const InputSystem* s = System();
    return s && s->controls().GetMouseButtonDown(s->state(), b);
}
bool Input::GetMouseButtonUp(int b) {
    const InputSystem* s = System();
    return s && s->controls().GetMouseButtonUp(s->state(), b);
}
float Input::GetAxis(std::string_view name) {
    return Controls() ? Controls()->GetAxis(name) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
    return Controls() ? Controls()->GetAxisRaw(name) : 0.0f;
}
bool Input::GetButton(std::string_view name) {
    return Controls() && Controls()->GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return Controls() && Controls()->GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return Controls() && Controls()->GetButtonUp(name);
}
Vec2 Input::MousePosition() {
    return State() ? State()->MousePosition() : Vec2{};
}
float Input::ScrollDelta() {
    return State() ? State()->ScrollDelta() : 0.0f;
}
bool Input::AnyKeyDown() {
    return State() && State()->AnyKeyDown();
}

} // namespace bb
