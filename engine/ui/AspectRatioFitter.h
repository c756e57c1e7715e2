#pragma once
// AspectRatioFitter: keeps its rectangle at a fixed width / height, as large as fits inside its
// parent's rectangle less a margin on each side, centred on its anchored position. A picture that
// must keep its shape in any window (the minimap's 16:9 texture) sits in one. Runs every frame.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace bb {

class AspectRatioFitter : public Component {
    BB_COMPONENT(AspectRatioFitter)
public:
    float aspectRatio = 16.0f / 9.0f; // width / height (> 0)
    Vec2 margin{0, 0};                // kept free on the left and right (x), top and bottom (y)

    // Sizes the rectangle now (its anchors are made to coincide).
    void Fit();

    static void Describe(TypeInfo<AspectRatioFitter>& t);

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace bb
