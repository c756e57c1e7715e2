/*
 * Turns a sprite component's fields into one DrawShape call per Draw, and reports the box the
 * sprite covers. A look is copied into the ordinary fields when it is applied, so drawing reads
 * only those fields, and later edits to them hold until a look is applied again. The pulse is
 * worked out from engine time at each draw and is never written back to the colour.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeStyle.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {
// Brightness factor of a pulse this frame: a smooth dip from 1, so a lethal thing never fades into
// the background.
float PulseFactor(float pulse, float rate) {
    if (pulse <= 0) return 1.0f;
    const double t = Engine::Current() ? Engine::Current()->time().time : 0.0;
    // The wave runs from 0 to 1 and back once per period. With pulse 0.4 and rate 1.5, time 0
    // gives factor 1, and time 1/3 s is half a period, so the wave is 1 and the factor 0.6.
    const float wave = 0.5f - 0.5f * static_cast<float>(std::cos(t * rate * 2.0 * kPi));
    return 1.0f - std::clamp(pulse, 0.0f, 1.0f) * wave;
}
} // namespace

void SpriteRenderer::ApplyLook(std::shared_ptr<const SpriteLook> newLook) {
    look = std::move(newLook);
    // With no look, the colours, outline and pulse stay as they were, including those an earlier
    // look set.
    if (!look) return;
    color = look->color;
    fill = true;
    outline = look->outline;
    if (look->outline) outlineColor = look->outlineColor, outlineWidth = look->outlineWidth;
    pulse = look->pulse;
    if (look->pulse > 0) pulseRate = look->pulseRate;
}

bool SpriteRenderer::ApplyLook(std::string_view lookName) {
    if (lookName == SpriteLooks::kCustom) {
        // The typed empty pointer selects the shared_ptr overload, which clears the look.
        ApplyLook(std::shared_ptr<const SpriteLook>());
        return true;
    }
    std::shared_ptr<const SpriteLook> found = SpriteLooks::Find(lookName);
    if (!found) {
        Log::Warning("SpriteRenderer on {}: no look named \"{}\"", object().name(), lookName);
        return false;
    }
    ApplyLook(std::move(found));
    return true;
}

void SpriteRenderer::Awake() {
    // The parameter is a copy of the member, so moving it back into look does not lose it. A look
    // loaded from a scene takes effect here.
    ApplyLook(look);
}

Color SpriteRenderer::CurrentTint() const {
    const float k = PulseFactor(pulse, pulseRate);
    return {color.r * k, color.g * k, color.b * k, color.a};
}

void SpriteRenderer::Draw(DrawList& list) {
    ShapeStyle style;
    style.shape = shape;
    style.size = size;
    style.pivot = pivot;
    style.color = color;
    style.fill = fill;
    style.outline = outline;
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = cornerRadius;
    style.ringWidth = ringWidth;
    style.sides = sides;
    // An empty list means a regular polygon of `sides` corners. Otherwise the style only borrows
    // this vector, which must stay unchanged until DrawShape returns.
    style.points = points.empty() ? nullptr : &points;
    style.texture = texture.get();
    style.flipX = flipX;
    style.flipY = flipY;
    // The pulse travels as brightness while style.color stays unpulsed; passing CurrentTint() as
    // the colour as well would apply the dip twice.
    style.brightness = PulseFactor(pulse, pulseRate);
    DrawShape(list, style, Affine2::FromAffine(localToWorld()), sharedMaterial().get());
}

bool SpriteRenderer::GetWorldBounds(Rect& out) const {
    const Affine2 m = Affine2::FromAffine(localToWorld());
    // All four corners are transformed because rotation can make any of them the extreme. A 2 by 1
    // sprite with a centred pivot has local corners from (-1, -0.5) to (1, 0.5); turned 90 degrees
    // at scale 1, its box is 1 wide and 2 high.
    const Vec2 corners[4] = {m.Apply({-pivot.x * size.x, -pivot.y * size.y}),
                             m.Apply({(1 - pivot.x) * size.x, -pivot.y * size.y}),
                             m.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}),
                             m.Apply({-pivot.x * size.x, (1 - pivot.y) * size.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& t) {
    // These strings are the names scene data uses for the fields, so renaming one breaks scenes
    // that set it.
    t.Base<Renderer>()
        .Field("shape", &SpriteRenderer::shape)
        .Field("look", &SpriteRenderer::look)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("color", &SpriteRenderer::color)
        .Field("fill", &SpriteRenderer::fill)
        .Field("outline", &SpriteRenderer::outline)
        .Field("outlineColor", &SpriteRenderer::outlineColor)
        .Field("outlineWidth", &SpriteRenderer::outlineWidth)
        .Field("cornerRadius", &SpriteRenderer::cornerRadius)
        .Field("ringWidth", &SpriteRenderer::ringWidth)
        .Field("sides", &SpriteRenderer::sides)
        .Field("points", &SpriteRenderer::points)
        .Field("texture", &SpriteRenderer::texture)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("pulse", &SpriteRenderer::pulse)
        .Field("pulseRate", &SpriteRenderer::pulseRate);
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::SpriteRenderer)
