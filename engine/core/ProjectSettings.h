#pragma once
// Project settings from assets/project.json: the 16 named layers and whatever other modules keep
// there (physics reads its collision matrix and gravity through `reader()`). See
// docs/project-settings.md.

#include "engine/io/JsonReader.h"

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bb {

class ProjectSettings {
public:
    static constexpr int kLayerCount = 16;

    // Reads `file`; on a failure the defaults stay (only "Default" named).
    ReadStatus Load(const std::filesystem::path& file);
    // The layer index of `name`, or -1.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    const nlohmann::json& raw() const { return m_raw; }
    // The whole file, for modules that read their own part of it; messages name the file.
    JsonReader reader() const { return JsonReader(m_raw, m_file); }

private:
    std::array<std::string, kLayerCount> m_layers{"Default"};
    nlohmann::json m_raw = nlohmann::json::object();
    std::string m_file = "project.json";
};

} // namespace bb
