#pragma once
// SpriteRenderer: a procedural shape (rectangle, rounded rectangle, circle, ring, polygon) or a
// texture, drawn with the object's transform (position, z rotation, scale; a 180 degree yaw
// mirrors it horizontally). Shapes are rasterised with anti-aliased edges into cached ARGB8888
// textures at their on-screen size, so a frame draws each sprite as one textured quad.
//
// `look` names a look of the SpriteLooks table (the game registers its own: "Solid", "Lethal", ...).
// With a look other than Custom the colours, outline and pulse come from it when the component
// wakes, over any given in the scene: choose Custom to set them yourself.
//
// With a material whose shader is "RadialFill" only an arc is shown: "_Angle" (0..360) degrees of
// it, starting at twelve o'clock, measured clockwise when "_Clockwise" is 1, else counter-clockwise.

#include "engine/core/Codec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeStyle.h"
#include "engine/render/SpriteLooks.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace bb {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Ring, Polygon, Texture };

} // namespace bb

BB_ENUM_NAMES(bb::SpriteShape, {bb::SpriteShape::Rectangle, "Rectangle"},
              {bb::SpriteShape::RoundedRectangle, "RoundedRectangle"}, {bb::SpriteShape::Circle, "Circle"},
              {bb::SpriteShape::Ring, "Ring"}, {bb::SpriteShape::Polygon, "Polygon"},
              {bb::SpriteShape::Texture, "Texture"});

namespace bb {

class SpriteRenderer : public Renderer {
    BB_COMPONENT(SpriteRenderer)
public:
    SpriteShape shape = SpriteShape::Rectangle;
    std::shared_ptr<const SpriteLook> look; // null: Custom
    Vec2 size{1, 1};                        // world units, before the transform's scale
    Vec2 pivot{0.5f, 0.5f};                 // 0..1 of size: the point placed at the origin
    Color color;                            // fill colour, alpha included; white by default
    bool fill = true;                       // draw the inside
    bool outline = false;                   // draw the edge in outlineColor
    Color outlineColor = kDefaultOutlineColor;
    float outlineWidth = 0.06f;       // world units
    float cornerRadius = 0.2f;        // RoundedRectangle: world units
    float ringWidth = 0.25f;          // Ring: width of the band, world units
    int sides = 6;                    // Polygon without points: a regular polygon, 3..64 sides
    std::vector<Vec2> points;         // Polygon: corners in 0..1 of size (x right, y up)
    std::shared_ptr<Texture> texture; // Texture shape: the image stretched over size
    bool flipX = false;               // mirror the image (independent of the transform)
    bool flipY = false;
    float pulse = 0;        // 0..1: how deep the brightness pulse dips
    float pulseRate = 1.5f; // pulses per second (game time)

    // Makes `newLook` the look and sets the fill, colours, outline and pulse from it (null: Custom,
    // which changes nothing else).
    void ApplyLook(std::shared_ptr<const SpriteLook> newLook);
    // The same by name; false, with a warning and nothing changed, for a name never registered.
    bool ApplyLook(std::string_view lookName);
    // The tint this frame: color with the pulse applied.
    Color CurrentTint() const;

    void Draw(DrawList& list) override;
    bool GetWorldBounds(Rect& out) const override;

    static void Describe(TypeInfo<SpriteRenderer>& t);

protected:
    void Awake() override;
};

} // namespace bb
