#pragma once
// ExButton: a button that tells a click from a double click and from a long press. A press and a
// release only change its state; its Update turns the state into calls, so OnDown (while held) and
// OnUp (once released) are called every frame until the next press. A click is reported only once
// the double-click window, measured from the first press, has passed (when OnDoubleClick is set).
// A long press begins mPressBeginTime after the press and calls OnPress every mPressIntervalTime
// until the release, which calls OnPressEnd. Every callback may be absent; only the set ones take
// part in the state changes.

#include "engine/core/Codec.h"
#include "engine/ui/Button.h"

#include <functional>

namespace game {
enum class EnumExButtonState {
    None,
    PointerDown,
    PointerUp,
    Click,
    DoubleClick,
    PressBegin,
    Press,
    PressEnd
};
} // namespace game

BB_ENUM_NAMES(game::EnumExButtonState, {game::EnumExButtonState::None, "None"},
              {game::EnumExButtonState::PointerDown, "PointerDown"},
              {game::EnumExButtonState::PointerUp, "PointerUp"}, {game::EnumExButtonState::Click, "Click"},
              {game::EnumExButtonState::DoubleClick, "DoubleClick"},
              {game::EnumExButtonState::PressBegin, "PressBegin"}, {game::EnumExButtonState::Press, "Press"},
              {game::EnumExButtonState::PressEnd, "PressEnd"});

namespace game {

class ExButton : public bb::Button {
    BB_COMPONENT(ExButton)
public:
    using Callback = std::function<void()>;

    EnumExButtonState mButtonState = EnumExButtonState::None;
    float mPointerDownTime = 0;        // game time of the last press
    float mDoubleClickInterval = 0.2f; // a second press sooner than this after the first is a double click
    float mPressBeginTime = 0.001f;    // held longer than this, a long press begins
    float mPressIntervalTime = 0.2f;   // period of OnPress during a long press
    float mPressCacheTime = 0;         // time gathered towards the next OnPress

    Callback OnDown, OnUp, OnClick, OnDoubleClick, OnPressBegin, OnPress, OnPressEnd;

    void OnPointerDown(bb::PointerEventData& event) override;
    void OnPointerUp(bb::PointerEventData& event) override;

    static void Describe(bb::TypeInfo<ExButton>& t);

protected:
    void Update() override;

private:
    bool HasLongPress() const { return OnPressBegin || OnPress || OnPressEnd; }
    bool HasDownOrUp() const { return OnDown || OnUp; }
    void Transition(float now);
    void Respond();
};

} // namespace game
