/*
 * Keeps one process-wide map from names to shared materials. Get returns the entry or, if a shader
 * has that name, creates and stores one, so later calls give the same object. Clear drops only the
 * map's references; materials held elsewhere live on.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <map>

namespace bb {

namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    return materials;
}
} // namespace

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name, std::string* error) {
    auto& reg = Registry();
    if (auto it = reg.find(name); it != reg.end()) return it->second;
    if (!Shader::Find(name)) {
        // A failure is not stored, so the name can still succeed after a later Register.
        if (error) *error = "no material or shader named \"" + std::string(name) + "\"";
        return nullptr;
    }
    auto m = Material::Create(std::string(name), std::string(name));
    reg.emplace(std::string(name), m);
    return m;
}

void MaterialLibrary::Register(std::string name, std::shared_ptr<Material> material) {
    Registry()[std::move(name)] = std::move(material);
}

void MaterialLibrary::Clear() {
    Registry().clear();
}

} // namespace bb
