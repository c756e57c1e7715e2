#include "engine/physics/internal/PhysicsSettings.h"

#include "engine/core/ProjectSettings.h"

namespace bb::internal {

bool PhysicsSettings::Collide(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (masks[a] >> b) & 1u;
}

void PhysicsSettings::SetCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    const auto bitA = static_cast<std::uint16_t>(1u << a);
    const auto bitB = static_cast<std::uint16_t>(1u << b);
    if (collide) {
        masks[a] |= bitB;
        masks[b] |= bitA;
    } else {
        masks[a] &= static_cast<std::uint16_t>(~bitB);
        masks[b] &= static_cast<std::uint16_t>(~bitA);
    }
}

namespace {

// A layer name, or "*" for every layer: fills `layers`.
bool ReadLayerSet(const nlohmann::json& j, const ProjectSettings& project, std::vector<int>& layers,
                  std::string& error) {
    if (!j.is_string()) {
        error = "a layer must be a name or \"*\"";
        return false;
    }
    const std::string name = j.get<std::string>();
    if (name == "*") {
        for (int i = 0; i < PhysicsSettings::kLayers; ++i)
            layers.push_back(i);
        return true;
    }
    const int layer = project.NameToLayer(name);
    if (layer < 0) {
        error = "no layer named \"" + name + "\"";
        return false;
    }
    layers.push_back(layer);
    return true;
}

} // namespace

PhysicsSettings PhysicsSettings::FromProject(const ProjectSettings& project,
                                             std::vector<std::string>& errors) {
    PhysicsSettings s;
    const nlohmann::json& raw = project.raw();
    if (auto g = raw.find("gravity"); g != raw.end()) {
        if (g->is_array() && g->size() == 2 && (*g)[0].is_number() && (*g)[1].is_number()) {
            s.gravity = {(*g)[0].get<float>(), (*g)[1].get<float>()};
        } else {
            errors.push_back("\"gravity\" must be a list of 2 numbers");
        }
    }
    auto matrix = raw.find("collisionMatrix");
    if (matrix == raw.end()) return s;
    if (!matrix->is_object()) {
        errors.push_back("\"collisionMatrix\" must be an object");
        return s;
    }
    for (auto it = matrix->begin(); it != matrix->end(); ++it) {
        if (it.key() != "ignore") errors.push_back("collisionMatrix: unknown key \"" + it.key() + "\"");
    }
    auto ignore = matrix->find("ignore");
    if (ignore == matrix->end()) return s;
    if (!ignore->is_array()) {
        errors.push_back("collisionMatrix.ignore must be a list of [layer, layer] pairs");
        return s;
    }
    for (std::size_t i = 0; i < ignore->size(); ++i) {
        const nlohmann::json& pair = (*ignore)[i];
        const std::string where = "collisionMatrix.ignore[" + std::to_string(i) + "]: ";
        if (!pair.is_array() || pair.size() != 2) {
            errors.push_back(where + "expected [layer, layer]");
            continue;
        }
        std::vector<int> first, second;
        std::string error;
        if (!ReadLayerSet(pair[0], project, first, error) || !ReadLayerSet(pair[1], project, second, error)) {
            errors.push_back(where + error);
            continue;
        }
        for (int a : first) {
            for (int b : second)
                s.SetCollide(a, b, false);
        }
    }
    return s;
}

} // namespace bb::internal
