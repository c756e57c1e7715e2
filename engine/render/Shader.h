#pragma once
// Shader: a named drawing recipe that reads a material's properties. With SDL_Renderer there are
// no GPU programs, so a shader draws with textured geometry, colour and alpha modulation and blend
// modes. Built in (see docs/rendering.md):
//   "Sprite"          the plain sprite: the image tinted by the renderer and "_Color"
//   "RadialFill"      only an arc of the sprite: "_Angle" degrees, "_Clockwise" 0/1, from twelve o'clock
//   "Transition"      a screen transition: "_CurrentFrame", "_NextFrame", "_Progress", "_Blackout",
//                     "_EdgeColor"
//   "RGBSplitGlitch"  the glitch (see RGBSplitGlitchFeature.h)

#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>
#include <string_view>

namespace bb {

class DrawList;
class Material;
class RenderContext;
class RenderTexture;
class Texture;

// One sprite image placed in the world, as a renderer hands it to its material's shader.
struct SpriteDraw {
    const Texture* texture = nullptr; // null: a plain coloured quad
    Affine2 model;                    // local -> list space
    Rect local;                       // the image's rectangle in local units
    Color tint;
    BlendMode blend = BlendMode::Alpha;
    bool flipX = false; // mirror the image inside `local`
    bool flipY = false;
};

class Shader {
public:
    explicit Shader(std::string name) : m_name(std::move(name)) {}
    virtual ~Shader() = default;
    const std::string& name() const { return m_name; }

    // Draws a sprite with `material`. The default draws the whole image tinted by "_Color".
    virtual void DrawSprite(DrawList& list, const SpriteDraw& sprite, const Material& material) const;
    // Draws over the whole of `destination`. The default copies `source` (if any) tinted by "_Color".
    virtual void DrawFullScreen(RenderContext& context, RenderTexture& destination, const Material& material,
                                const Texture* source) const;

    // True when DrawFullScreen can take `destination` itself as its source on this context's device
    // (it reads every source pixel before writing it), so a pass needs no temporary copy.
    virtual bool ReadsDestinationInPlace(const RenderContext& context) const {
        (void)context;
        return false;
    }

    // The shader named `name` (built-in or registered), or null.
    static const Shader* Find(std::string_view name);
    // Adds (or replaces) a shader under its name.
    static void Register(std::unique_ptr<Shader> shader);

private:
    std::string m_name;
};

} // namespace bb
