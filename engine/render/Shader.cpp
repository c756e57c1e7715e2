/*
 * Holds the table of shaders by name and the two default ways a shader draws. Callers look a
 * shader up with Find and call it with a material, whose "_Color" both defaults read. The table
 * owns its shaders, and Find lends out a plain pointer.
 */
#include "engine/render/Shader.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/RGBSplitGlitchShader.h"
#include "engine/render/internal/RadialFillShader.h"
#include "engine/render/internal/TransitionShader.h"

#include <map>

namespace bb {

namespace {
// Built on the first call, so Register works even from another file's static initialiser and finds
// the built-ins already present. std::less<> lets Find search by string_view without building a
// string.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> m;
        m.emplace("Sprite", std::make_unique<Shader>("Sprite"));
        m.emplace("RadialFill", std::make_unique<internal::RadialFillShader>());
        m.emplace("Transition", std::make_unique<internal::TransitionShader>());
        m.emplace("RGBSplitGlitch", std::make_unique<internal::RGBSplitGlitchShader>());
        return m;
    }();
    return shaders;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void Shader::DrawSprite(DrawList& list, const SpriteDraw& sprite, const Material& material) const {
    static const int colorId = Material::PropertyToID("_Color");
    const Color tint =
        material.HasProperty(colorId) ? Multiply(sprite.tint, material.GetColor(colorId)) : sprite.tint;
    // A flipped axis starts at 1 and runs by -1, so flipX samples the image from u = 1 back to u =
    // 0 while the quad itself stays in place.
    const Rect uv{sprite.flipX ? 1.0f : 0.0f, sprite.flipY ? 1.0f : 0.0f, sprite.flipX ? -1.0f : 1.0f,
                  sprite.flipY ? -1.0f : 1.0f};
    list.Quad(sprite.texture, sprite.model, sprite.local, tint, sprite.blend, uv);
}

void Shader::DrawFullScreen(RenderContext& context, RenderTexture& destination, const Material& material,
                            const Texture* source) const {
    // With no source, the destination keeps what it had.
    if (!source) return;
    const Color tint = material.GetColor("_Color");
    context.device().DrawTexture(
        *source, nullptr,
        {0, 0, static_cast<float>(destination.width()), static_cast<float>(destination.height())}, false,
        false, ToColor32(tint), BlendMode::Opaque);
}

const Shader* Shader::Find(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}

// Registering a used name destroys the shader held there, so pointers Find returned for it must
// not be used afterwards.
void Shader::Register(std::unique_ptr<Shader> shader) {
    std::string name = shader->name();
    Registry()[std::move(name)] = std::move(shader);
}

} // namespace bb
