/*
 * Draws a partial sprite as a triangle fan. DrawSprite reads the angle, direction and colour from
 * the material, settles the empty and full cases early, and otherwise takes an outline from Wedge,
 * which puts its rim points on the sprite's edge with RimPoint. The outline stays in local units
 * until the vertices are built, because texture coordinates are derived from it before the model
 * transform.
 */
#include "engine/render/internal/RadialFillShader.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace bb::internal {

namespace {
// The point where the ray from the centre at `degrees` leaves the rectangle.
Vec2 RimPoint(Vec2 centre, Vec2 half, float degrees) {
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    // Each scale is how far the ray runs to a vertical or a horizontal edge, and the nearer one is
    // the exit. A ray almost parallel to an edge gets 1e30 instead of a division by nearly zero,
    // so the other edge wins.
    const float tx = std::fabs(c) > 1e-7f ? half.x / std::fabs(c) : 1e30f;
    const float ty = std::fabs(s) > 1e-7f ? half.y / std::fabs(s) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + c * t, centre.y + s * t};
}
} // namespace

std::vector<Vec2> RadialFillShader::Wedge(const Rect& local, float angleDegrees, bool clockwise) {
    const float sweep = std::clamp(angleDegrees, 0.0f, 360.0f);
    const Vec2 half{local.width * 0.5f, local.height * 0.5f};
    const Vec2 centre{local.x + half.x, local.y + half.y};
    std::vector<Vec2> out{centre};
    if (sweep <= 0) return out;
    const float dir = clockwise ? -1.0f : 1.0f;
    const float start = 90.0f;
    // Corner angles of the rectangle, measured along the sweep from the start.
    const float cornerAngle = std::atan2(half.y, half.x) * kRadToDeg;
    const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};
    std::vector<float> steps{0.0f};
    for (float corner : corners) {
        // Adding 720 keeps the input of fmod positive. On a square swept 100 degrees clockwise,
        // the corner at 45 lies 45 along and is kept, while the one at 315 lies 135 along and is
        // dropped, so the steps become 0, 45 and 100.
        float along = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    for (float s : steps)
        out.push_back(RimPoint(centre, half, start + dir * s));
    return out;
}

void RadialFillShader::DrawSprite(DrawList& list, const SpriteDraw& sprite, const Material& material) const {
    static const int angleId = Material::PropertyToID("_Angle");
    static const int clockwiseId = Material::PropertyToID("_Clockwise");
    static const int colorId = Material::PropertyToID("_Color");
    const float angle = material.GetFloat(angleId, 360.0f);
    const bool clockwise = material.GetInt(clockwiseId, 1) != 0;
    Color tint = sprite.tint;
    if (material.HasProperty(colorId)) {
        const Color c = material.GetColor(colorId);
        tint = {tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a};
    }
    if (angle <= 0) return;
    if (angle >= 360.0f) {
        Shader::DrawSprite(list, sprite, material);
        return;
    }
    const std::vector<Vec2> wedge = Wedge(sprite.local, angle, clockwise);
    const Rect& l = sprite.local;
    const Color32 c = ToColor32(tint);
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    for (Vec2 p : wedge) {
        // Local y grows upwards and v downwards, so v is inverted before the sprite's own flips
        // apply.
        float u = (p.x - l.x) / l.width, v = 1.0f - (p.y - l.y) / l.height;
        if (sprite.flipX) u = 1.0f - u;
        if (sprite.flipY) v = 1.0f - v;
        vertices.push_back({sprite.model.Apply(p), c, {u, v}});
    }
    // Point 0 is the centre, shared by the whole fan: four points give two triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    list.Triangles(sprite.texture, vertices, indices, sprite.blend);
}

} // namespace bb::internal
