#pragma once
// Modal: makes its object a modal panel. While the object is active, the pointer and keyboard and
// gamepad navigation reach only the widgets among its children; its shade, drawn over the screen just
// beneath its children, dims what lies behind and takes every other press, which reaches no one.
// When the panel closes, the focus goes back to the selectable it covered. The modal drawn last
// rules when several are open. Put it on an object of its own, above the panel's widgets: a graphic
// on the same object that is listed before it is drawn beneath the shade.

#include "engine/core/StructureCache.h"
#include "engine/ui/Graphic.h"

namespace bb {

class Modal : public Graphic {
    BB_COMPONENT(Modal)
public:
    Modal();

    // The shade covers the screen: any point hits it, whatever `raycastTarget` says.
    bool Raycast(Vec2 screen) const override;
    // One rectangle over the whole screen (its root canvas) in the shade's colour.
    void AppendDrawCommands(std::vector<UiDrawCommand>& out) const override;

    static void Describe(TypeInfo<Modal>& t);

private:
    StructureCache<const RectTransform> m_screen; // the root canvas's rect transform

protected:
    void JoinLists() override;
    void LeaveLists() override;
};

} // namespace bb
