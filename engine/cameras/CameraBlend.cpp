/*
 * Mixes two camera views and turns elapsed blend time into an eased weight.
 */
#include "engine/cameras/CameraBlend.h"

namespace bb {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float weight) {
    return {bb::Lerp(a.position, b.position, weight),
            bb::Lerp(a.orthographicSize, b.orthographicSize, weight)};
}

float CameraBlendDefinition::Weight(float elapsed) const {
    // Also keeps a zero time out of the division below.
    if (cuts()) return 1;
    const float t = Clamp01(elapsed / time);
    return t * t * (3 - 2 * t);
}

} // namespace bb
