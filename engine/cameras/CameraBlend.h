#pragma once
// Camera blending values: what a view is (CameraState) and how the brain moves from one live
// virtual camera to the next (CameraBlendDefinition).
//     "defaultBlend": {"style": "EaseInOut", "time": 0.5}        or {"style": "Cut"}

#include "engine/core/Codec.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace bb {

// A view: the world point at the centre and the orthographic size (half the view height, in
// world units).
struct CameraState {
    Vec2 position;
    float orthographicSize = 6;
    // `a` at weight 0, `b` at weight 1.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float weight);
};

enum class CameraBlendStyle : std::uint8_t { Cut, EaseInOut };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2; // seconds of real time; a Cut ignores it, and 0 or less cuts too
    // True when this definition changes the view at once.
    bool cuts() const { return style == CameraBlendStyle::Cut || time <= 0; }
    // The weight of the incoming camera after `elapsed` of `time` seconds: 0 at the start, 1 at the
    // end, 0.5 at half time, slow at both ends.
    float Weight(float elapsed) const;
    static void Describe(StructInfo<CameraBlendDefinition>& s) {
        s.Field("style", &CameraBlendDefinition::style).Field("time", &CameraBlendDefinition::time);
    }
};

} // namespace bb

BB_ENUM_NAMES(bb::CameraBlendStyle, {bb::CameraBlendStyle::Cut, "Cut"},
              {bb::CameraBlendStyle::EaseInOut, "EaseInOut"});
