#pragma once
// Object templates: assets/templates/<name>.json, each with one root object. Loaded on first use
// and kept staged (never part of the frame); copies of them are made with Instantiate.

#include "engine/core/SceneLoader.h"

#include <map>
#include <set>
#include <string>

namespace bb {

class TemplateStore : public TemplateSource {
public:
    explicit TemplateStore(Engine& engine) : m_engine(engine) {}
    SceneObject* GetTemplate(const std::string& name, std::string& error) override;
    // A template name is a plain file stem: letters, digits, '_' and '-'.
    static bool ValidName(const std::string& name);

private:
    Engine& m_engine;
    std::map<std::string, StagedObjects> m_loaded;
    std::set<std::string> m_loading; // guards against templates that include themselves
};

} // namespace bb
