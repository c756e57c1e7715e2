#pragma once
// RectTransform: the rectangle of a UI object, placed in its parent's rectangle by anchors, a pivot,
// a size delta and an anchored position. The object's Transform stays the truth for where it is:
// the anchored position is the pivot's offset from the anchor reference point, read from and written
// to the Transform, so moving the Transform (a drag, a tween) moves the rectangle. When a parent
// rectangle changes size, children keep their anchored positions (the layout pass moves them).
//
// On a screen-space canvas the world space of UI objects is screen pixels (origin bottom-left, y up).

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/StructureCache.h"
#include "engine/ui/UiRect.h"

#include <array>

namespace bb {

class RectTransform : public Component {
    BB_COMPONENT(RectTransform)
public:
    // Normalized corners of the anchor box in the parent's rectangle; (0.5, 0.5) both by default.
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    // Normalized point of this rectangle that sits at the anchored position.
    Vec2 pivot() const { return m_pivot; }
    // The size minus the anchor box's size (the plain size when both anchors coincide).
    Vec2 sizeDelta() const { return m_sizeDelta; }
    // The pivot's offset from the anchor reference point, in the parent's local units.
    Vec2 anchoredPosition() const;

    // Each setter keeps the anchored position and re-lays out the children.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Sets the width (axis 0) or height (axis 1) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // This rectangle in its own local space, relative to the pivot.
    UiRect rect() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The rect transform of the parent object, or nullptr (a canvas root, or a plain parent).
    RectTransform* parentRect() const;

    // Keeps anchored positions over a change of the parent's rectangle; the canvas runs it each
    // frame before events and drawing. Recurses into the children.
    void ApplyLayout();

    static void Describe(TypeInfo<RectTransform>& t);

protected:
    void Awake() override;

private:
    Vec2 AnchorReference() const;
    Vec2 AnchorReferenceIn(const UiRect& parent) const;
    UiRect RectIn(const UiRect* parent) const;
    // The layout pass below this one, handing each level its parent's rectangle (nullptr: the
    // parent has none) so that a deep hierarchy costs one rectangle per object rather than one
    // walk to the root per object.
    void LayOutIn(const UiRect* parent);
    void ChildrenLayout();
    void ChildrenLayoutIn(const UiRect& mine);
    // The anchored position a change of anchors, pivot or size keeps.
    Vec2 AnchoredToKeep() const;
    void Changed(Vec2 keepAnchored);

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    Vec2 m_anchoredPosition; // serialized; kept equal to the live value by every layout pass
    Vec2 m_lastReference;
    const SceneObject* m_lastParent = nullptr;
    bool m_laidOut = false;
    StructureCache<RectTransform> m_parentRect;
};

} // namespace bb
