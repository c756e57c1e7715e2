#pragma once
// Selectable: the base of the widgets a player operates (button, slider). It tints its target
// graphic by state (normal, focused, pressed, disabled) and takes part in keyboard and gamepad
// navigation unless its navigation is None (widgets that must not steal the game's keys, such as
// in-game HUD buttons).

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/StructureCache.h"
#include "engine/ui/EventHandlers.h"

namespace bb {

class Graphic;
class RectTransform;

enum class NavigationMode { Automatic, None };
enum class MoveDirection { Left, Right, Up, Down };

} // namespace bb

BB_ENUM_NAMES(bb::NavigationMode, {bb::NavigationMode::Automatic, "Automatic"},
              {bb::NavigationMode::None, "None"});

namespace bb {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
    BB_COMPONENT(Selectable)
public:
    bool interactable = true;
    NavigationMode navigation = NavigationMode::Automatic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1}; // while it has the keyboard focus
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic tinted; the Graphic on this object when not set.
    Ref<Graphic> targetGraphic;

    // Interactable, enabled and on an active object.
    bool IsInteractable() const;
    bool isPressed() const { return m_pressed; }
    bool hasFocus() const { return m_focused; }

    // Enter or the pad's A while focused.
    virtual void OnSubmit() {}
    // A direction while focused; true if the widget used it (a slider's left and right), false to
    // let the focus move.
    virtual bool OnMove(MoveDirection) { return false; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    // Called by the event system: focus changes and the tint of this frame.
    void SetFocused(bool focused) { m_focused = focused; }
    void ApplyTint(bool showFocus);
    Graphic* FindTargetGraphic() const;
    // The rect transform on this object, or nullptr.
    RectTransform* FindRectTransform() const;

    static void Describe(TypeInfo<Selectable>& t);

protected:
    void JoinLists() override;
    void LeaveLists() override;

private:
    bool m_pressed = false;
    bool m_focused = false;
    StructureCache<Graphic> m_ownGraphic;
    StructureCache<RectTransform> m_rect;
};

} // namespace bb
