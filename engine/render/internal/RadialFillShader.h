#pragma once
// "RadialFill": shows only the arc "_Angle" (0..360) degrees of a sprite, starting at twelve
// o'clock, clockwise when "_Clockwise" is 1. The arc is a fan over the sprite's quad whose rim
// follows the quad's edge (corners included), so the sprite's own anti-aliased edges are kept.

#include "engine/render/Shader.h"

#include <vector>

namespace bb::internal {

class RadialFillShader : public Shader {
public:
    RadialFillShader() : Shader("RadialFill") {}
    void DrawSprite(DrawList& list, const SpriteDraw& sprite, const Material& material) const override;

    // The wedge outline in local units: the centre first, then rim points from the start angle to
    // the end angle (exposed for tests).
    static std::vector<Vec2> Wedge(const Rect& local, float angleDegrees, bool clockwise);
};

} // namespace bb::internal
