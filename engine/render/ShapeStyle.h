#pragma once
// ShapeStyle: how one procedural shape (or texture) looks, and DrawShape, the one path that draws
// it: SpriteRenderer draws through it, and so can any renderer that draws several shapes (a
// skeleton's slots). A renderer places the whole drawing in the frame by its sortingLayer and
// sortingOrder; the shapes it draws within its Draw call are stacked in call order.
//
//   void SkeletonRenderer::Draw(DrawList& list) {
//       for (const Slot& slot : drawOrder) {
//           ShapeStyle style;
//           style.shape = SpriteShape::RoundedRectangle;
//           style.size = slot.size;
//           style.color = slot.color;
//           DrawShape(list, style, Affine2::FromAffine(slot.worldMatrix));
//       }
//   }

#include "engine/render/RenderTypes.h"

#include <vector>

namespace bb {

class DrawList;
class Material;
class Texture;
enum class SpriteShape;

// The outline colour of a shape that names none: a pale blue-grey that reads on dark and light.
inline constexpr Color kDefaultOutlineColor = Color::Hex(0x8FA3BF);

struct ShapeStyle {
    SpriteShape shape{};    // Rectangle by default
    Vec2 size{1, 1};        // local units, before the model's scale
    Vec2 pivot{0.5f, 0.5f}; // 0..1 of size: the point placed at the model's origin
    Color color;            // fill colour, alpha included; white by default
    bool fill = true;
    bool outline = false;
    Color outlineColor = kDefaultOutlineColor;
    float outlineWidth = 0.06f;                // local units
    float cornerRadius = 0.2f;                 // RoundedRectangle
    float ringWidth = 0.25f;                   // Ring: width of the band
    int sides = 6;                             // Polygon without points
    const std::vector<Vec2>* points = nullptr; // Polygon corners in 0..1 of size; kept by the caller
    const Texture* texture = nullptr;          // Texture shape: the image stretched over size
    bool flipX = false;
    bool flipY = false;
    float brightness = 1; // multiplies the colours (a pulse), 0..1
};

// Draws `style` placed by `model` (local -> list space, e.g. a world matrix) through `material`'s
// shader (null: the plain sprite look). Shapes are rasterised at their on-screen size and cached.
void DrawShape(DrawList& list, const ShapeStyle& style, const Affine2& model,
               const Material* material = nullptr);

} // namespace bb
