#pragma once
// RenderShowcase: drives the test room (assets/scenes/TestRoom.json) so one scene shows every part
// of the renderer in turn. On a repeating cycle of real time it sweeps a countdown ring's "_Angle",
// makes one view object after another active (each holds a virtual camera, so the camera brain
// blends between them), switches the RGB split glitch on for a while, and plays the transition
// through its two halves. Screenshots at chosen frames (--dt 0.0166667) catch each moment. The
// room shows the effects on their own, so when it wakes it adds the two features to a pipeline that
// lacks them (TransitionRenderFeature, and RGBSplitGlitchFeature with the "RGBSplitGlitch" material).
//     {"type": "RenderShowcase", "ring": "ring#SpriteRenderer", "views": ["view-a", "view-b"]}

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bb {

class SpriteRenderer;
class SceneObject;

class RenderShowcase : public Component {
    BB_COMPONENT(RenderShowcase)
public:
    Ref<SpriteRenderer> ring; // its own material's "_Angle" runs 360 -> 0 every ringPeriod
    float ringPeriod = 3;
    std::vector<Ref<SceneObject>> views; // one active at a time, the next every viewPeriod seconds
    float viewPeriod = 4;
    float cycle = 8;       // seconds after which the glitch and transition repeat
    float glitchStart = 1; // seconds into the cycle
    float glitchLength = 1.5f;
    float transitionStart = 5; // seconds into the cycle; each half takes half of its length
    float transitionLength = 1.5f;
    float blackout = 0; // "_Blackout" of the transition
    Color edgeColor;    // "_EdgeColor" of the transition (white by default)

    // The moment of the cycle shown at `seconds` of real time (exposed for tests).
    void Show(double seconds);

    static void Describe(TypeInfo<RenderShowcase>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRing(double seconds);
    void ShowView(double seconds);
    void ShowGlitch(double inCycle);
    void ShowTransition(double inCycle);
    int m_view = -1;
};

} // namespace bb
