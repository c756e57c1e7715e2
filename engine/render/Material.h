#pragma once
// Material: a shader name plus named float, integer, colour and texture properties. There are no
// GPU shaders here: a shader is a drawing recipe of ours (see Shader.h) that reads the properties.
// Renderers share a material until one asks for its own copy (Renderer::material()).

#include "engine/core/Codec.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class Texture;

class Material {
public:
    // A material drawn by the shader named `shader` ("Sprite" if empty).
    explicit Material(std::string shader = {}, std::string name = {});
    Material(const Material& other); // a copy has the same properties and a fresh id
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> Create(std::string shader = {}, std::string name = {});
    // A new material with the shader and properties of `other` ("name (Instance)").
    static std::shared_ptr<Material> CopyOf(const Material& other);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& shader() const { return m_shader; }
    void SetShader(std::string shader);
    // Unique for the process.
    std::uint64_t id() const { return m_id; }
    // Grows on every property change.
    std::uint64_t version() const { return m_version; }

    // The id of a property name, stable for the process ("_Angle" -> the same int every time).
    static int PropertyToID(std::string_view name);
    static const std::string& IDToProperty(int id);

    // Floats: GetFloat of a property that is not set gives 0 (or `fallback`).
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name, float fallback = 0) const {
        return GetFloat(PropertyToID(name), fallback);
    }
    float GetFloat(int id, float fallback = 0) const;
    // Integers: GetInt of a property that is not set gives 0 (or `fallback`).
    void SetInt(std::string_view name, int value) { SetInt(PropertyToID(name), value); }
    void SetInt(int id, int value);
    int GetInt(std::string_view name, int fallback = 0) const { return GetInt(PropertyToID(name), fallback); }
    int GetInt(int id, int fallback = 0) const;
    // Colours ("_Color" tints what the shader draws): white when not set.
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    void SetColor(int id, Color value);
    Color GetColor(std::string_view name, Color fallback = {}) const {
        return GetColor(PropertyToID(name), fallback);
    }
    Color GetColor(int id, Color fallback = {}) const;
    // Textures: null when not set.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(PropertyToID(name), std::move(texture));
    }
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(PropertyToID(name));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    // True if the property has been set, whatever its kind.
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    bool HasProperty(int id) const;

private:
    enum class Kind : std::uint8_t { Float, Int, Color, Texture };
    struct Property {
        int id = -1;
        Kind kind = Kind::Float;
        float f = 0;
        int i = 0;
        Color c;
        std::shared_ptr<Texture> texture;
    };
    Property* Find(int id);
    const Property* Find(int id) const;
    Property& Slot(int id, Kind kind);

    std::string m_shader;
    std::string m_name;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    std::vector<Property> m_properties; // a handful per material: a flat list beats a map
};

// Scene field form of a material:
//   "RadialFill"                                     the shared material of that name (made from the
//                                                    shader of that name the first time)
//   {"shader": "RadialFill", "floats": {"_Angle": 90}, "ints": {"_Clockwise": 1},
//    "colors": {"_Color": "#FFFFFF"}, "name": "ring"} a new material for this component
// Copying a component shares its material.
template <> struct Codec<std::shared_ptr<Material>> {
    static void Read(const JsonReader& j, std::shared_ptr<Material>& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<Material>&, const CopyContext&) {}
    static constexpr const char* name = "material";
};

} // namespace bb
