#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace bb {

const InputState* Input::State() {
    Engine* engine = Engine::Current();
    InputSystem* system = engine ? engine->GetSystem<InputSystem>() : nullptr;
    return system ? &system->state() : nullptr;
}

const GameControls* Input::Controls() {
    Engine* engine = Engine::Current();
    InputSystem* system = engine ? engine->GetSystem<InputSystem>() : nullptr;
    return system ? &system->controls() : nullptr;
}

bool Input::GetKey(std::string_view key) {
    return State() && GameControls::GetKey(*State(), key);
}
bool Input::GetKeyDown(std::string_view key) {
    return State() && GameControls::GetKeyDown(*State(), key);
}
bool Input::GetKeyUp(std::string_view key) {
    return State() && GameControls::GetKeyUp(*State(), key);
}
bool Input::GetMouseButton(int b) {
    return State() && GameControls::GetMouseButton(*State(), b);
}
bool Input::GetMouseButtonDown(int b) {
    return State() && GameControls::GetMouseButtonDown(*State(), b);
}
bool Input::GetMouseButtonUp(int b) {
    return State() && GameControls::GetMouseButtonUp(*State(), b);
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
