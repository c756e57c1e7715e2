#pragma once
// SceneLoader: builds the objects of a scene or template file (format: docs/scene-format.md).
// The objects come out staged: linked and filled in, but not yet part of the frame, so that a
// file with any error leaves nothing behind.

#include "engine/core/LoadContext.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bb {

class Engine;
class SceneObject;
class Component;

struct StagedObjects {
    std::vector<std::unique_ptr<SceneObject>> objects; // every object, in file order
    std::vector<SceneObject*> roots;                   // those without a parent, in file order
};

class SceneLoader {
public:
    SceneLoader(Engine& engine, TemplateSource* templates) : m_engine(engine), m_templates(templates) {}
    // Reads `file`; on success fills `out`. Every problem found is appended to `errors`.
    bool LoadFile(const std::filesystem::path& file, StagedObjects& out, std::vector<std::string>& errors);
    // Same, from an already parsed document; `fileLabel` names it in messages.
    bool Load(const Json& document, const std::string& fileLabel, StagedObjects& out,
              std::vector<std::string>& errors);

private:
    bool ReadObjectHeader(const Json& entry, SceneObject& object, LoadContext& ctx);
    bool ReadComponents(const Json& list, SceneObject& object, LoadContext& ctx);
    bool ReadComponentFields(const Json& entry, Component& component, LoadContext& ctx);

    Engine& m_engine;
    TemplateSource* m_templates;
};

} // namespace bb
