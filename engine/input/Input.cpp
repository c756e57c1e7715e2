#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace bb {

const InputState* Input::State() {
    Engine* engine = Engine::Current();
    InputSystem* system = engine ? engine->GetSystem<InputSystem>() : nullptr;
    return system ? &system->state() : nullptr;
}

bool Input::GetKey(std::string_view key) { return State() && State()->GetKey(key); }
bool Input::GetKeyDown(std::string_view key) { return State() && State()->GetKeyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return State() && State()->GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return State() && State()->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State() && State()->GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State() && State()->GetMouseButtonUp(button); }
Vec2 Input::MousePosition() { return State() ? State()->MousePosition() : Vec2{}; }
float Input::ScrollDelta() { return State() ? State()->ScrollDelta() : 0.0f; }
bool Input::AnyKeyDown() { return State() && State()->AnyKeyDown(); }

} // namespace bb
