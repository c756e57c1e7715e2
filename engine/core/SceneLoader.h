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
    // Reads `file`; on success fills `out`. Loading stops at the first problem, which the status
    // names with the file, the object, the component and the field.
    ReadStatus LoadFile(const std::filesystem::path& file, StagedObjects& out);
    // Reads and parses `file` alone, building nothing (any thread): LoadFile's first half.
    static ReadStatus ReadFile(const std::filesystem::path& file, Json& document);
    // Same as LoadFile, from an already parsed document; `fileLabel` names it in messages.
    ReadStatus Load(const Json& document, const std::string& fileLabel, StagedObjects& out);

private:
    void Build(const JsonReader& file, StagedObjects& staged);
    SceneObject* CreateObject(const JsonReader& entry, const std::string& id, StagedObjects& staged);
    void ReadObjectHeader(const JsonReader& entry, SceneObject& object, LoadContext& ctx);
    void ReadParent(const JsonReader& entry, SceneObject& object, LoadContext& ctx);
    void ReadComponents(const JsonReader& list, const std::string& objectPart, SceneObject& object,
                        LoadContext& ctx);
    void ReadComponentFields(const JsonReader& entry, Component& component, LoadContext& ctx);

    Engine& m_engine;
    TemplateSource* m_templates;
};

} // namespace bb
