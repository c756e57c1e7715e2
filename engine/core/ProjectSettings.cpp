/*
 * Reads the layer names and the raw JSON of the project settings, and maps layer names to indices
 * and back.
 */
#include "engine/core/ProjectSettings.h"

namespace bb {

ReadStatus ProjectSettings::Load(const std::filesystem::path& file) {
    nlohmann::json j;
    if (ReadStatus read = ReadJsonFile(file, file.string(), j); !read) return read;
    std::array<std::string, kLayerCount> names = m_layers;
    ReadStatus status = ReadJson([&] {
        const JsonReader root = JsonReader(j, file.string()).Object();
        if (!root.Has("layers")) return;
        const JsonReader layers = root["layers"];
        if (!layers.json().is_array() || layers.size() > kLayerCount) {
            layers.Fail("expected a list of at most 16 names");
        }
        // A list in the file replaces the default names entirely: a list of 3 leaves slots 3 to 15
        // empty.
        names = {};
        layers.ForEachElement([&](std::size_t i, const JsonReader& name) { names[i] = name.String(); });
    });
    if (!status) return status;
    // Members change only after the whole read has succeeded, so a failure partway leaves names,
    // JSON and file label as they were.
    m_layers = names;
    m_raw = std::move(j);
    m_file = file.string();
    return status;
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
