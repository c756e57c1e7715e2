/*
 * Fits a root canvas to the screen: it derives one scale from the screen and reference sizes, then
 * centres the transform, applies the scale and sizes the rectangle in unscaled units. Canvases
 * below another canvas are left alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/LiveList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace bb {

BB_REGISTER_COMPONENT(Canvas)

void Canvas::JoinLists() {
    LiveList<Canvas>::Of(engine()).Join(*this);
}

void Canvas::LeaveLists() {
    LiveList<Canvas>::Of(engine()).Leave(*this);
}

void Canvas::Describe(TypeInfo<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending in log space treats a screen twice as wide and half as tall as the reference evenly.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // With match 0.5, a 3840 by 1080 screen against 1920 by 1080 gives logs 1 and 0, blended to
    // 0.5, so the factor is about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
}

bool Canvas::isRootCanvas() const {
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::FitToScreen(Vec2 screen) {
    if (!isRootCanvas()) return;
    m_scaleFactor = ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
    Transform& t = transform();
    const Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (!(t.localPosition() == centre)) t.SetLocalPosition(centre);
    const Vec3 scale{m_scaleFactor, m_scaleFactor, 1};
    if (!(t.localScale() == scale)) t.SetLocalScale(scale);
    RectTransform* rect = object().GetComponent<RectTransform>();
    if (!rect) rect = object().AddComponent<RectTransform>();
    const Vec2 half{0.5f, 0.5f};
    if (!(rect->anchorMin() == half)) rect->SetAnchorMin(half);
    if (!(rect->anchorMax() == half)) rect->SetAnchorMax(half);
    if (!(rect->pivot() == half)) rect->SetPivot(half);
    // Dividing by the scale makes the scaled rectangle cover the screen exactly: 3840 by 2160 at
    // factor 2 gives a size of 1920 by 1080. The factor is a power of two or the fallback 1, so it
    // is not zero for ordinary sizes.
    const Vec2 size = screen / m_scaleFactor;
    if (!(rect->sizeDelta() == size)) rect->SetSizeDelta(size);
    rect->ApplyLayout();
}

} // namespace bb
