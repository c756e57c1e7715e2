#include "engine/core/ProjectSettings.h"

#include <fstream>

namespace bb {

bool ProjectSettings::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = file.string() + ": not a JSON object";
        return false;
    }
    const auto layers = j.find("layers");
    if (layers != j.end()) {
        if (!layers->is_array() || layers->size() > kLayerCount) {
            error = file.string() + ": \"layers\" must be a list of at most 16 names";
            return false;
        }
        std::array<std::string, kLayerCount> names{};
        for (std::size_t i = 0; i < layers->size(); ++i) {
            if (!(*layers)[i].is_string()) {
                error = file.string() + ": layer " + std::to_string(i) + " is not a string";
                return false;
            }
            names[i] = (*layers)[i].get<std::string>();
        }
        m_layers = names;
    }
    m_raw = std::move(j);
    return true;
}

int ProjectSettings::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (m_layers[i] == name) return i;
    }
    return -1;
}

const std::string& ProjectSettings::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? m_layers[layer] : none;
}

} // namespace bb
