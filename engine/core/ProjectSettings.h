#pragma once
// Project settings from assets/project.json: the 16 named layers and whatever other modules keep
// there (physics reads its collision matrix and gravity from `raw()`). See docs/project-settings.md.

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bb {

class ProjectSettings {
public:
    static constexpr int kLayerCount = 16;

    // Reads `file`; on a problem `error` is set and defaults stay (only "Default" named).
    bool Load(const std::filesystem::path& file, std::string& error);
    // The layer index of `name`, or -1.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    const nlohmann::json& raw() const { return m_raw; }

private:
    std::array<std::string, kLayerCount> m_layers{"Default"};
    nlohmann::json m_raw = nlohmann::json::object();
};

} // namespace bb
