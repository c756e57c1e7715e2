#pragma once
// DialogUI: the modal confirmation dialog. Show pops it in with a question and two callbacks (the
// latest pair replaces any earlier one); OK or cancel pops it out and then runs the chosen callback,
// about 0.2 s after the press; a second answer while it pops out is ignored, so a callback never runs
// twice. Hide closes it at once without a callback.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/GameUIParent.h"

#include <functional>

namespace game {

class DialogUI : public GameUIParent {
    BB_COMPONENT(DialogUI)
public:
    std::function<void()> okCallback;
    std::function<void()> cancelCallback;
    bb::Ref<bb::Text> contentText;

    void Show(const std::string& content, std::function<void()> ok, std::function<void()> cancel);
    // Bound to the OK and cancel buttons.
    void OkClick();
    void CancelClick();
    // Canvas order back to 0 and the dialog off at once: no animation, no callback.
    void Hide() override;

    static void Describe(bb::TypeInfo<DialogUI>& t);

protected:
    void Start() override;

private:
    void ShowAnimation();
    void HideAnimation(std::function<void()> action);

    bool m_closing = false; // answered and popping out
};

} // namespace game
