/*
 * Computes a UI rectangle from its parent's and keeps the Transform in step with the anchors.
 * Sizes flow down from the root: rect() asks the parent for its rectangle first, while the layout
 * pass hands the rectangle from level to level. SetAnchoredPosition and LayOutIn record the
 * reference point and parent they used, so that a later pass can tell a resized parent from a new
 * one. Until m_laidOut is set, layout and the property setters go by the serialized anchored
 * position instead of the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace bb {

BB_REGISTER_COMPONENT(RectTransform)

void RectTransform::Describe(TypeInfo<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("sizeDelta", &RectTransform::m_sizeDelta)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition);
}

void RectTransform::Awake() {
    SetAnchoredPosition(m_anchoredPosition);
}

RectTransform* RectTransform::parentRect() const {
    // Looks at the direct parent only: a parent object without a RectTransform gives nullptr even
    // if one sits higher up. The cached answer holds until the structure version changes.
    return m_parentRect.Get(engine().structureVersion(), [this]() -> RectTransform* {
        SceneObject* parent = object().parent();
        return parent ? parent->GetComponent<RectTransform>() : nullptr;
    });
}

UiRect RectTransform::rect() const {
    const RectTransform* p = parentRect();
    if (!p) return RectIn(nullptr);
    const UiRect pr = p->rect();
    return RectIn(&pr);
}

// With a parent 800 wide, anchors at 0 and 1 and a size delta of 20, the width is 820; a pivot of
// 0.5 then puts the left edge at -410.
UiRect RectTransform::RectIn(const UiRect* parent) const {
    Vec2 size = m_sizeDelta;
    if (parent) {
        size.x += parent->width * (m_anchorMax.x - m_anchorMin.x);
        size.y += parent->height * (m_anchorMax.y - m_anchorMin.y);
    }
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    return p ? AnchorReferenceIn(p->rect()) : Vec2{};
}

Vec2 RectTransform::AnchorReferenceIn(const UiRect& pr) const {
    // The point of the anchor box that lines up with the pivot.
    const Vec2 anchor{Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x),
                      Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y)};
    // For a parent with x -400 and width 800, anchors 0 and 1 and a pivot of 0.25 give -400 + 800
    // * 0.25 = -200.
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    const Vec3 local = transform().localPosition();
    const Vec2 at = AnchorReference() + v;
    // The local z is carried over, since anchors place the object in x and y alone.
    transform().SetLocalPosition({at.x, at.y, local.z});
    m_anchoredPosition = v;
    m_lastReference = AnchorReference();
    m_lastParent = object().parent();
    m_laidOut = true;
}

void RectTransform::Changed(Vec2 keepAnchored) {
    if (!m_laidOut) return; // before Awake the serialized anchored position still stands
    SetAnchoredPosition(keepAnchored);
    ChildrenLayout();
}

Vec2 RectTransform::AnchoredToKeep() const {
    return m_laidOut ? anchoredPosition() : m_anchoredPosition;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Must be read before the member changes: the live value is the local position minus a
    // reference that depends on the anchors and the pivot, so reading it afterwards would give a
    // different offset.
    const Vec2 keep = AnchoredToKeep();
    m_anchorMin = v;
    Changed(keep);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    const Vec2 keep = AnchoredToKeep();
    m_anchorMax = v;
    Changed(keep);
}

void RectTransform::SetPivot(Vec2 v) {
    const Vec2 keep = AnchoredToKeep();
    m_pivot = v;
    Changed(keep);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    const Vec2 keep = AnchoredToKeep();
    m_sizeDelta = v;
    Changed(keep);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* p = parentRect();
    const UiRect pr = p ? p->rect() : UiRect{};
    Vec2 delta = m_sizeDelta;
    // Solves RectIn's sum for the size delta: for a width of 500 in an 800 wide parent with
    // anchors 0.25 and 0.75, it is 500 - 400 = 100.
    if (axis == 0)
        delta.x = size - pr.width * (m_anchorMax.x - m_anchorMin.x);
    else
        delta.y = size - pr.height * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const UiRect r = rect();
    // One walk up the hierarchy for the four corners (the UI asks for them every frame).
    const Affine world = transform().localToWorld();
    return {world.TransformPoint({r.xMin(), r.yMin(), 0}), world.TransformPoint({r.xMin(), r.yMax(), 0}),
            world.TransformPoint({r.xMax(), r.yMax(), 0}), world.TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::ApplyLayout() {
    const RectTransform* p = parentRect();
    if (!p) {
        LayOutIn(nullptr); // no parent rectangle: the reference is the parent's origin
        return;
    }
    const UiRect pr = p->rect();
    LayOutIn(&pr);
}

void RectTransform::LayOutIn(const UiRect* parent) {
    if (!m_laidOut) {
        // Not awake yet (loaded inactive): the serialized anchored position places it.
        SetAnchoredPosition(m_anchoredPosition);
        ChildrenLayout();
        return;
    }
    const Vec2 reference = parent ? AnchorReferenceIn(*parent) : Vec2{};
    const SceneObject* parentObject = object().parent();
    // Shifts only under the same parent. With both anchors at 1, a centred parent growing from 800
    // to 1000 moves the reference from 400 to 500, so the object moves by 100. After a change of
    // parent the local position stands and the anchored position is worked out anew below.
    if (parentObject == m_lastParent && !(reference == m_lastReference)) {
        const Vec3 local = transform().localPosition();
        const Vec2 shift = reference - m_lastReference;
        transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    // Recorded on every pass, or the next one would apply the same shift again.
    m_lastReference = reference;
    m_lastParent = parentObject;
    m_anchoredPosition = transform().localPosition().xy() - reference;
    ChildrenLayoutIn(RectIn(parent));
}

void RectTransform::ChildrenLayout() {
    ChildrenLayoutIn(rect());
}

void RectTransform::ChildrenLayoutIn(const UiRect& mine) {
    for (SceneObject* child : object().children()) {
        auto* r = child->GetComponent<RectTransform>();
        // A child without a RectTransform ends the pass for its whole branch.
        if (!r) continue;
        // A child's parent rectangle is this object's first RectTransform: this one, as a rule.
        if (r->parentRect() == this)
            r->LayOutIn(&mine);
        else
            r->ApplyLayout();
    }
}

} // namespace bb
