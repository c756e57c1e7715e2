#pragma once
// Canvas: the root of a screen-space overlay UI. Each frame the UI system fits it to the screen: its
// object sits at the screen's centre, scaled by the scale factor, and its rect transform spans the
// screen in canvas units, so every widget below it has screen pixels as world space. Canvases draw
// in ascending sorting order (higher on top); a canvas below another canvas is part of that one.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace bb {

class Canvas : public Component {
    BB_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    // The screen size the layout was made for; (0, 0) keeps one canvas unit per pixel.
    Vec2 referenceResolution{0, 0};
    // 0 scales with the screen's width, 1 with its height, values between blend the two.
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit, as of the last fit.
    float scaleFactor() const { return m_scaleFactor; }
    // True unless a canvas sits above this one in the hierarchy.
    bool isRootCanvas() const;
    // Fits a root canvas to a screen of `screenSize` pixels and lays out its widgets.
    void FitToScreen(Vec2 screenSize);

    // The scale factor a reference resolution and match give on a screen.
    static float ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);
    static void Describe(TypeInfo<Canvas>& t);

protected:
    void JoinLists() override;
    void LeaveLists() override;

private:
    float m_scaleFactor = 1;
};

} // namespace bb
