/*
 * Creates render textures and reads them from scene JSON. A null empties the field, a string finds
 * a texture registered earlier, and an object makes a new one and registers it if it has a name. A
 * named texture must therefore be read before the fields that refer to it by name.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/TextureLibrary.h"

namespace bb {

RenderTexture::RenderTexture(int width, int height, std::string name)
    : Texture(width, height, std::move(name), false) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    // Uses new because the constructor is private and make_shared could not call it.
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, std::move(name)));
}

void Codec<std::shared_ptr<RenderTexture>>::Read(const JsonReader& j, std::shared_ptr<RenderTexture>& v,
                                                 LoadContext&) {
    const Json& value = j.json();
    if (value.is_null()) {
        v.reset();
        return;
    }
    if (value.is_string()) {
        // The cast also turns down an ordinary texture registered under that name.
        auto found = std::dynamic_pointer_cast<RenderTexture>(TextureLibrary::Get(value.get<std::string>()));
        if (!found) j.Fail("no render texture named \"" + value.get<std::string>() + "\"");
        v = std::move(found);
        return;
    }
    if (!value.is_object()) j.Fail("expected {\"name\", \"width\", \"height\"} or a name");
    std::string name;
    // Starting from 0 makes a missing width or height fail the range check below.
    int width = 0, height = 0;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() == "name" && it->is_string()) {
            name = it->get<std::string>();
        } else if (it.key() == "width" && it->is_number_integer()) {
            width = it->get<int>();
        } else if (it.key() == "height" && it->is_number_integer()) {
            height = it->get<int>();
        } else {
            j.Fail("render texture: bad or unknown member \"" + it.key() + "\"");
        }
    }
    constexpr int kMax = 8192;
    if (width < 1 || height < 1 || width > kMax || height > kMax) {
        j.Fail("render texture: width and height must be 1.." + std::to_string(kMax));
    }
    v = RenderTexture::Create(width, height, name);
    if (!name.empty()) TextureLibrary::Register(name, v);
}

} // namespace bb
