/*
 * Turns pointer events into click, double-click, long-press and down/up callbacks through a single
 * state, mButtonState. The pointer handlers only record the state and the time of the press.
 * Update then applies the changes that depend on time and calls the callback for the resulting
 * state. Which callbacks are set decides which paths are open, so a button without OnDoubleClick
 * does not delay its click.
 */
#include "game/ui/mobile/ExButton.h"

#include "engine/core/Time.h"

namespace game {

namespace {
using State = EnumExButtonState;

// Frame times summed in float fall a hair short of the interval they add up to (ten frames of
// 0.02 s read 0.19999999): "reaches" allows for that, so a 0.2 s period repeats every tenth frame.
constexpr float kReachSlack = 1e-5f;

float Now() {
    return static_cast<float>(bb::Time::time());
}

void Call(const ExButton::Callback& callback) {
    if (callback) callback();
}
} // namespace

void ExButton::Describe(bb::TypeInfo<ExButton>& t) {
    t.Base<bb::Button>()
        .Field("mDoubleClickInterval", &ExButton::mDoubleClickInterval)
        .Field("mPressBeginTime", &ExButton::mPressBeginTime)
        .Field("mPressIntervalTime", &ExButton::mPressIntervalTime);
}

void ExButton::OnPointerDown(bb::PointerEventData& event) {
    bb::Button::OnPointerDown(event);
    const float now = Now();
    if (OnDoubleClick) {
        // The interval runs from press to press: at 0.3 s, presses at 1.00 and 1.20 make a double
        // click. The early return keeps the checks below from turning it back into PointerDown.
        if (mButtonState == State::PointerUp && now - mPointerDownTime < mDoubleClickInterval) {
            mButtonState = State::DoubleClick;
            return;
        }
        if (mButtonState == State::PointerUp || mButtonState == State::None) {
            mButtonState = State::PointerDown;
            mPointerDownTime = now;
        }
    }
    if (HasLongPress() && mButtonState != State::DoubleClick) {
        mButtonState = State::PointerDown;
        mPointerDownTime = now;
    }
    if (OnClick) mButtonState = State::PointerDown;
    if (HasDownOrUp()) {
        mButtonState = State::PointerDown;
        mPointerDownTime = now;
    }
}

void ExButton::OnPointerUp(bb::PointerEventData& event) {
    bb::Button::OnPointerUp(event);
    if (OnDoubleClick) {
        // The second release may arrive before Update has answered the double click, so the state
        // is left for Respond.
        if (mButtonState == State::DoubleClick) return;
        if (mButtonState == State::PointerDown) {
            mButtonState = State::PointerUp;
            return;
        }
    }
    if (HasLongPress() && mButtonState == State::Press) {
        mButtonState = State::PressEnd;
        return;
    }
    if (OnClick && mButtonState == State::PointerDown) mButtonState = State::PointerUp;
    if (HasDownOrUp() && mButtonState == State::PointerDown) {
        mButtonState = State::PointerUp;
        mPointerDownTime = Now();
    }
    // Let go before the long press began (a tap within one frame): without this the next frame
    // would begin a long press that no release ever ends.
    if (HasLongPress() && mButtonState == State::PointerDown) mButtonState = State::None;
}

// Transition comes first, so a click or long press that falls due is answered in the same frame.
void ExButton::Update() {
    Transition(Now());
    Respond();
}

void ExButton::Transition(float now) {
    if (HasLongPress() && mButtonState == State::PointerDown && now - mPointerDownTime > mPressBeginTime) {
        // Starts the repeat from zero, so the first OnPress comes a full interval after
        // OnPressBegin.
        mPressCacheTime = 0;
        mButtonState = State::PressBegin;
    } else if (OnClick && mButtonState == State::PointerUp) {
        // A single click is held back until a second press can no longer pair with it. At 0.3 s, a
        // press at 1.00 released at 1.05 clicks on the first frame after 1.30.
        const bool waitForSecond = OnDoubleClick && now - mPointerDownTime <= mDoubleClickInterval;
        if (!waitForSecond) mButtonState = State::Click;
    }
}

void ExButton::Respond() {
    switch (mButtonState) {
    case State::PointerDown:
        Call(OnDown);
        break;
    case State::PointerUp:
        Call(OnUp);
        break;
    case State::Click:
        // The state moves on before the callback runs, so one release gives one OnClick and a
        // state set during the callback is not overwritten.
        mButtonState = State::None;
        Call(OnClick);
        break;
    case State::DoubleClick:
        mButtonState = State::None;
        Call(OnDoubleClick);
        break;
    case State::PressBegin:
        mButtonState = State::Press;
        Call(OnPressBegin);
        break;
    case State::Press:
        mPressCacheTime += bb::Time::deltaTime();
        if (mPressCacheTime + kReachSlack >= mPressIntervalTime) {
            // Subtracting keeps the remainder: at a 0.2 s interval, 0.15 s frames reach 0.30, fire
            // and carry 0.10 over. A frame fires at most once, even when it spans several
            // intervals.
            mPressCacheTime -= mPressIntervalTime;
            Call(OnPress);
        }
        break;
    case State::PressEnd:
        mButtonState = State::None;
        Call(OnPressEnd);
        break;
    case State::None:
        break;
    }
}

} // namespace game

BB_REGISTER_COMPONENT(game::ExButton)
