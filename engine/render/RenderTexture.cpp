#include "engine/render/RenderTexture.h"

#include "engine/render/TextureLibrary.h"

namespace bb {

RenderTexture::RenderTexture(int width, int height, std::string name)
    : Texture(width, height, std::move(name), false) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, std::move(name)));
}

bool Codec<std::shared_ptr<RenderTexture>>::Read(const Json& j, std::shared_ptr<RenderTexture>& v,
                                                 LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    if (j.is_string()) {
        auto found = std::dynamic_pointer_cast<RenderTexture>(TextureLibrary::Get(j.get<std::string>()));
        if (!found) return ctx.Fail("no render texture named \"" + j.get<std::string>() + "\""), false;
        v = std::move(found);
        return true;
    }
    if (!j.is_object()) return ctx.Fail("expected {\"name\", \"width\", \"height\"} or a name"), false;
    std::string name;
    int width = 0, height = 0;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "name" && it->is_string()) {
            name = it->get<std::string>();
        } else if (it.key() == "width" && it->is_number_integer()) {
            width = it->get<int>();
        } else if (it.key() == "height" && it->is_number_integer()) {
            height = it->get<int>();
        } else {
            return ctx.Fail("render texture: bad or unknown member \"" + it.key() + "\""), false;
        }
    }
    constexpr int kMax = 8192;
    if (width < 1 || height < 1 || width > kMax || height > kMax) {
        return ctx.Fail("render texture: width and height must be 1.." + std::to_string(kMax)), false;
    }
    v = RenderTexture::Create(width, height, name);
    if (!name.empty()) TextureLibrary::Register(name, v);
    return true;
}

} // namespace bb
