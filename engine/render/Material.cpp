/*
 * Holds a shader name and a flat list of properties keyed by integer ids that are shared by the
 * whole process. Names become ids through one locked table. Setters go through Slot, which finds
 * or adds the entry and raises the version, while getters search the list and fall back when the
 * entry is missing or of an unsuitable kind. The codec at the end builds materials from scene data
 * or takes them from MaterialLibrary.
 */
#include "engine/render/Material.h"

#include "engine/render/MaterialLibrary.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <map>
#include <mutex>

namespace bb {

namespace {
// Atomic, so materials created on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextMaterialId{1};

// The entries of names point at the keys inside ids. Map nodes stay put when others are inserted,
// so the pointers hold as long as nothing is erased. The mutex guards both containers.
struct PropertyNames {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<const std::string*> names;
};
// Built on first use, so ids can be requested while other files' statics are still being
// initialised.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
} // namespace

Material::Material(std::string shader, std::string name)
    : m_shader(shader.empty() ? "Sprite" : std::move(shader)), m_name(std::move(name)),
      m_id(g_nextMaterialId.fetch_add(1)) {}

// The version is not copied and starts again at 1, which is unambiguous because the id is new.
// Textures are shared with the original, not duplicated.
Material::Material(const Material& other)
    : m_shader(other.m_shader), m_name(other.m_name), m_id(g_nextMaterialId.fetch_add(1)),
      m_properties(other.m_properties) {}

std::shared_ptr<Material> Material::Create(std::string shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::CopyOf(const Material& other) {
    auto copy = std::make_shared<Material>(other);
    // Copying a copy adds the suffix again: "ring (Instance)" becomes "ring (Instance)
    // (Instance)".
    copy->m_name = other.m_name.empty() ? "(Instance)" : other.m_name + " (Instance)";
    return copy;
}

void Material::SetShader(std::string shader) {
    m_shader = shader.empty() ? "Sprite" : std::move(shader);
    // Counts as a change even when the name is the same as before.
    ++m_version;
}

int Material::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
    // The id is the name's index in names: the first name gets 0, the next 1. Ids depend on the
    // order of first use, so they must not be saved or carried to another run.
    const int id = static_cast<int>(n.names.size());
    auto [it, inserted] = n.ids.emplace(std::string(name), id);
    n.names.push_back(&it->first);
    return id;
}

const std::string& Material::IDToProperty(int id) {
    static const std::string none;
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    // Unknown ids give a reference to a static empty string. A found name can be used after the
    // lock is released because entries are never removed.
    if (id < 0 || id >= static_cast<int>(n.names.size())) return none;
    return *n.names[static_cast<std::size_t>(id)];
}

Material::Property* Material::Find(int id) {
    for (Property& p : m_properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : m_properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// An id has one entry and so one kind at a time: SetInt after SetFloat turns the same entry into
// an int. The returned reference is only good until the next insertion, which may move the list,
// so setters write through it at once.
Material::Property& Material::Slot(int id, Kind kind) {
    ++m_version;
    if (Property* p = Find(id)) {
        p->kind = kind;
        return *p;
    }
    Property p;
    p.id = id;
    p.kind = kind;
    m_properties.push_back(std::move(p));
    return m_properties.back();
}

void Material::SetFloat(int id, float value) {
    Slot(id, Kind::Float).f = value;
}
void Material::SetInt(int id, int value) {
    Slot(id, Kind::Int).i = value;
}
void Material::SetColor(int id, Color value) {
    Slot(id, Kind::Color).c = value;
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, Kind::Texture).texture = std::move(texture);
}

// A float read as an int and the other way round follow the value, as game code sets "_Clockwise"
// either way.
float Material::GetFloat(int id, float fallback) const {
    const Property* p = Find(id);
    if (!p) return fallback;
    if (p->kind == Kind::Float) return p->f;
    if (p->kind == Kind::Int) return static_cast<float>(p->i);
    return fallback;
}

int Material::GetInt(int id, int fallback) const {
    const Property* p = Find(id);
    if (!p) return fallback;
    if (p->kind == Kind::Int) return p->i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (p->kind == Kind::Float) return static_cast<int>(p->f);
    return fallback;
}

Color Material::GetColor(int id, Color fallback) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Color ? p->c : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Texture ? p->texture : nullptr;
}

bool Material::HasProperty(int id) const {
    return Find(id) != nullptr;
}

void Codec<std::shared_ptr<Material>>::Read(const JsonReader& j, std::shared_ptr<Material>& v, LoadContext&) {
    if (j.json().is_null()) {
        v.reset();
        return;
    }
    if (j.json().is_string()) {
        std::string error;
        // A string shares the library's instance, so a later change to it shows in everything
        // using that name.
        v = MaterialLibrary::Get(j.json().get<std::string>(), &error);
        if (!v) j.Fail(error);
        return;
    }
    if (!j.json().is_object())
        j.Fail("expected a material name or {\"shader\", \"floats\", \"ints\", \"colors\"}");
    // Filled in separately and moved into v at the end, so v does not change while members are
    // being read.
    auto m = std::make_shared<Material>();
    j.ForEachMember([&](const std::string& key, const JsonReader& member) {
        const Json& value = member.json();
        if (key == "shader" && value.is_string()) {
            // SetShader accepts any name, so a misspelt one has to be caught here.
            if (!Shader::Find(value.get<std::string>())) {
                member.Fail("no shader named \"" + value.get<std::string>() + "\"");
            }
            m->SetShader(value.get<std::string>());
        } else if (key == "name" && value.is_string()) {
            m->SetName(value.get<std::string>());
        } else if ((key == "floats" || key == "ints" || key == "colors") && value.is_object()) {
            member.ForEachMember([&](const std::string& property, const JsonReader& p) {
                if (key == "floats") {
                    m->SetFloat(property, p.Number<float>());
                } else if (key == "ints") {
                    m->SetInt(property, p.Integer<int>());
                } else {
                    Color c;
                    ReadColor(p, c);
                    m->SetColor(property, c);
                }
            });
        } else {
            // Also reached by a known key holding the wrong type, such as a number for "shader",
            // and by textures, which have no scene form here.
            j.Fail("material: bad or unknown member \"" + key + "\"");
        }
    });
    v = std::move(m);
}

} // namespace bb
