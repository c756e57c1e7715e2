#include "engine/render/ShapeStyle.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/internal/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {
constexpr int kMaxShapePixels = 4096;

Color Brighten(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The cached texture of a procedural shape and the tint to draw it with; no texture for a plain
// rectangle (a fill) or on a device without pixels.
const Texture* ShapeTexture(const DrawList& list, const ShapeStyle& style, const Affine2& model,
                            Color& tint) {
    // The shape is rasterised at its on-screen pixel size.
    const float ppu = list.pixelsPerUnit();
    const float sx = std::sqrt(model.a * model.a + model.b * model.b) * ppu;
    const float sy = std::sqrt(model.c * model.c + model.d * model.d) * ppu;
    const float unit = std::sqrt(sx * sy);
    internal::ShapeRequest request;
    request.shape = style.shape;
    request.width = std::clamp(static_cast<int>(std::lround(style.size.x * sx)), 1, kMaxShapePixels);
    request.height = std::clamp(static_cast<int>(std::lround(style.size.y * sy)), 1, kMaxShapePixels);
    request.corner = style.cornerRadius * unit;
    request.ring = style.ringWidth * unit;
    request.sides = style.sides;
    request.points = style.points && style.points->size() >= 3 ? style.points : nullptr;
    request.fill = style.fill;
    // The colours are baked into the texture and the tint stays grey: the software renderer copies
    // untinted textures several times faster. The larger alpha becomes the draw's alpha, so fades
    // cost no new texture.
    const float a = std::max(style.fill ? style.color.a : 0.0f, style.outline ? style.outlineColor.a : 0.0f);
    const float k = std::clamp(style.brightness, 0.0f, 1.0f);
    if ((style.shape == SpriteShape::Rectangle && !style.outline) || !list.device().drawsPixels()) {
        tint = Brighten(style.fill ? style.color : style.outlineColor, k);
        return nullptr;
    }
    request.fillColor = ToColor32(style.color.WithAlpha(style.color.a / a));
    if (style.outline) {
        request.outline = std::max(style.outlineWidth * unit, 1.0f);
        request.outlineColor = ToColor32(style.outlineColor.WithAlpha(style.outlineColor.a / a));
    }
    tint = {k, k, k, a};
    const std::uint64_t frame = Engine::Current() ? Engine::Current()->time().frameCount : 0;
    return internal::ShapeCache::Instance().Get(request, frame).get();
}
} // namespace

void DrawShape(DrawList& list, const ShapeStyle& style, const Affine2& model, const Material* material) {
    const bool textured = style.shape == SpriteShape::Texture;
    if (textured ? !style.texture : (!style.fill && !style.outline)) return;
    if (!textured &&
        std::max(style.fill ? style.color.a : 0.0f, style.outline ? style.outlineColor.a : 0.0f) <= 0) {
        return;
    }
    SpriteDraw sprite;
    sprite.model = model;
    sprite.local = {-style.pivot.x * style.size.x, -style.pivot.y * style.size.y, style.size.x, style.size.y};
    sprite.flipX = style.flipX;
    sprite.flipY = style.flipY;
    if (textured) {
        sprite.texture = style.texture;
        sprite.tint = Brighten(style.color, std::clamp(style.brightness, 0.0f, 1.0f));
    } else {
        sprite.texture = ShapeTexture(list, style, model, sprite.tint);
    }
    const Shader* shader = material ? Shader::Find(material->shader()) : nullptr;
    if (shader) {
        shader->DrawSprite(list, sprite, *material);
    } else {
        static const Material plain;
        Shader::Find("Sprite")->DrawSprite(list, sprite, plain);
    }
}

} // namespace bb
