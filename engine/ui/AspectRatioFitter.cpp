/*
 * Refits the rectangle on enable and again on each update, so it follows changes of the parent's
 * size, the ratio or the margin.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace bb {

BB_REGISTER_COMPONENT(AspectRatioFitter)

void AspectRatioFitter::Describe(TypeInfo<AspectRatioFitter>& t) {
    t.Field("aspectRatio", &AspectRatioFitter::aspectRatio).Field("margin", &AspectRatioFitter::margin);
}

void AspectRatioFitter::OnEnable() {
    Fit();
}

void AspectRatioFitter::Update() {
    Fit();
}

void AspectRatioFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
    if (parent == nullptr || aspectRatio <= 0) return;
    const UiRect area = parent->rect();
    const float width = std::max(0.0f, area.width - 2 * margin.x);
    const float height = std::max(0.0f, area.height - 2 * margin.y);
    // The tighter side decides: a 1000 by 500 area at ratio 1.6 is wider than needed (2 > 1.6),
    // giving 800 by 500. With zero height the division yields infinity or NaN, and either branch
    // then gives a zero size.
    const Vec2 size =
        width / height > aspectRatio ? Vec2{height * aspectRatio, height} : Vec2{width, width / aspectRatio};
    if (rect->anchorMin().x != rect->anchorMax().x || rect->anchorMin().y != rect->anchorMax().y)
        rect->SetAnchorMax(rect->anchorMin());
    if (rect->sizeDelta().x != size.x || rect->sizeDelta().y != size.y) rect->SetSizeDelta(size);
}

} // namespace bb
