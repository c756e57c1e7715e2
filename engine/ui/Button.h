#pragma once
// Button: runs its click when clicked with the pointer, or when Enter or the pad's A is pressed while
// it has the focus. The click runs the scene binding `onClick` (["objectId", "Type.Operation"]),
// then the C++ listeners of `clicked`.

#include "engine/core/Binding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bb {

class Button : public Selectable, public IPointerClickHandler {
    BB_COMPONENT(Button)
public:
    Binding onClick;
    UiEvent<> clicked;

    // Clicks the button now, if it is interactable.
    void Press();
    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override { Press(); }
    static void Describe(TypeInfo<Button>& t);

protected:
    void JoinLists() override;
    void LeaveLists() override;
};

} // namespace bb
