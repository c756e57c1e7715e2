/*
 * Loads object templates by name and keeps them for later calls. A failed load is not remembered,
 * so the next request reads the file again.
 */
#include "engine/core/internal/TemplateStore.h"

#include "engine/core/Engine.h"

namespace bb {

bool TemplateStore::ValidName(const std::string& name) {
    // Without '.' or '/' in it, the name cannot lead out of the templates folder.
    if (name.empty() || name.size() > 64) return false;
    for (char ch : name) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

SceneObject* TemplateStore::GetTemplate(const std::string& name, std::string& error) {
    if (!ValidName(name)) {
        error = "\"" + name + "\" is not a template name";
        return nullptr;
    }
    if (auto it = m_loaded.find(name); it != m_loaded.end()) return it->second.roots.front();
    // The loader is given this store, so a load can come back here; if a includes b and b includes
    // a, the second request for a stops here.
    if (m_loading.count(name)) {
        error = "template \"" + name + "\" includes itself";
        return nullptr;
    }
    m_loading.insert(name);
    StagedObjects staged;
    SceneLoader loader(m_engine, this);
    const ReadStatus status = loader.LoadFile(m_engine.assetRoot() / "templates" / (name + ".json"), staged);
    m_loading.erase(name);
    if (!status) {
        error = "template \"" + name + "\": " + status.message();
        return nullptr;
    }
    if (staged.roots.size() != 1) {
        error = "template \"" + name + "\" must have exactly one root object";
        return nullptr;
    }
    SceneObject* root = staged.roots.front();
    m_loaded.emplace(name, std::move(staged));
    return root;
}

} // namespace bb
