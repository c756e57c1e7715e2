/*
 * Runs the dialog as two short scale sequences. Show stores the text and callbacks and scales the
 * object up from almost nothing; an answer hands its callback to HideAnimation, which scales the
 * object down, switches it off and then runs the callback. m_closing is set from the answer until
 * the next Show or Hide and blocks further answers.
 */
#include "game/ui/DialogUI.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
void PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_UI_CLICK);
}
} // namespace

void DialogUI::Describe(bb::TypeInfo<DialogUI>& t) {
    t.Base<GameUIParent>()
        .Field("contentText", &DialogUI::contentText)
        .Op("OkClick", &DialogUI::OkClick)
        .Op("CancelClick", &DialogUI::CancelClick);
}

void DialogUI::Start() {
    Hide();
}

void DialogUI::Show(const std::string& content, std::function<void()> ok, std::function<void()> cancel) {
    okCallback = std::move(ok);
    cancelCallback = std::move(cancel);
    // The closing sequence does not clear this flag itself, so without the reset a dialog shown a
    // second time would ignore both buttons.
    m_closing = false;
    if (contentText) contentText->text = content;
    ShowAnimation();
}

void DialogUI::OkClick() {
    if (m_closing) return;
    // Passed by value: the sequence owns a copy, so a Show during the pop-out cannot change which
    // callback runs.
    HideAnimation(okCallback);
    PlayClick();
}

void DialogUI::CancelClick() {
    if (m_closing) return;
    HideAnimation(cancelCallback);
    PlayClick();
}

void DialogUI::Hide() {
    m_closing = false;
    UIManager::SetRootSortingOrder(0);
    object().SetActive(false);
}

void DialogUI::ShowAnimation() {
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Transform& t = transform();
    bb::SceneObject* self = &object();
    bb::Ref<bb::SceneObject> selfRef(self);
    // The object is shrunk first and activated only then, so it does not flash up at full size; it
    // overshoots to 1.1 and settles at 1.0.
    tweens.CreateSequence()
        .Append(bb::TweenScale(tweens, t, 0.001f, 0.001f))
        .AppendCallback([selfRef] {
            if (selfRef) selfRef->SetActive(true);
        })
        .Append(bb::TweenScale(tweens, t, 1.1f, 0.1f))
        .Append(bb::TweenScale(tweens, t, 1.0f, 0.1f));
}

void DialogUI::HideAnimation(std::function<void()> action) {
    m_closing = true;
    UIManager::SetRootSortingOrder(0);
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Ref<bb::SceneObject> selfRef(&object());
    tweens.CreateSequence()
        .Append(bb::TweenScale(tweens, transform(), 1.1f, 0.1f))
        .Append(bb::TweenScale(tweens, transform(), 0.001f, 0.1f))
        .AppendCallback([selfRef, action = std::move(action)] {
            // The object goes off before the action runs, so an action may call Show again. An
            // empty callback is skipped.
            if (selfRef) selfRef->SetActive(false);
            if (action) action();
        });
}

} // namespace game

BB_REGISTER_COMPONENT(game::DialogUI)
