#pragma once
// RenderTexture: a texture that cameras and passes draw into (a minimap camera's target, the
// transition's captured frames). Its pixels live on the device; ReadPixels on the render system
// copies them back. UI can draw it like any other texture.

#include "engine/core/Codec.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace bb {

class RenderTexture : public Texture {
public:
    // A width x height target (each at least 1), cleared to transparent black when first used.
    static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = {});
    bool isRenderTexture() const override { return true; }
    float aspect() const { return static_cast<float>(width()) / static_cast<float>(height()); }

private:
    RenderTexture(int width, int height, std::string name);
};

} // namespace bb

namespace bb {
// Scene field form of a render texture: {"name": "Minimap", "width": 320, "height": 180} makes one
// and registers it in the TextureLibrary under its name (so UI can find it); a plain string names
// a render texture registered before.
template <> struct Codec<std::shared_ptr<RenderTexture>> {
    static void Read(const JsonReader& j, std::shared_ptr<RenderTexture>& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<RenderTexture>&, const CopyContext&) {}
    static constexpr const char* name = "render texture";
};
} // namespace bb
