#include "engine/core/SceneLoader.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/internal/ObjectCopier.h"

#include <fstream>
#include <set>

namespace bb {

namespace {
const std::set<std::string, std::less<>> kObjectKeys = {"id",     "name",       "tag",      "layer",
                                                        "parent", "active",     "position", "rotation",
                                                        "scale",  "components", "template", "comment"};

std::string IdOf(const Json& entry, std::size_t index) {
    if (entry.contains("id") && entry["id"].is_string()) return entry["id"].get<std::string>();
    if (entry.contains("name") && entry["name"].is_string()) return entry["name"].get<std::string>();
    return "#" + std::to_string(index);
}
} // namespace

bool SceneLoader::LoadFile(const std::filesystem::path& file, StagedObjects& out,
                           std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": cannot open the file");
        return false;
    }
    Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        errors.push_back(file.string() + ": not valid JSON");
        return false;
    }
    return Load(document, file.string(), out, errors);
}

bool SceneLoader::Load(const Json& document, const std::string& fileLabel, StagedObjects& out,
                       std::vector<std::string>& errors) {
    LoadContext ctx;
    ctx.file = fileLabel;
    ctx.templates = m_templates;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        ctx.Fail("expected an object with a list \"objects\"");
        errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
        return false;
    }
    const Json& entries = document["objects"];
    StagedObjects staged;
    std::vector<SceneObject*> byEntry;

    // Pass 1: the objects themselves (template instances come with their children).
    for (std::size_t i = 0; i < entries.size() && ctx.ok(); ++i) {
        const Json& entry = entries[i];
        ctx.objectId = IdOf(entry, i);
        ctx.component.clear();
        ctx.field.clear();
        if (!entry.is_object()) {
            ctx.Fail("expected an object");
            break;
        }
        SceneObject* object = nullptr;
        if (entry.contains("template")) {
            ctx.field = "template";
            std::string error;
            SceneObject* original =
                entry["template"].is_string() && m_templates
                    ? m_templates->GetTemplate(entry["template"].get<std::string>(), error)
                    : nullptr;
            if (!original) {
                ctx.Fail(error.empty() ? "expected a template name" : error);
                break;
            }
            object = ObjectCopier::Copy(*original, staged.objects);
            ctx.field.clear();
        } else {
            staged.objects.push_back(std::make_unique<SceneObject>(m_engine, ctx.objectId));
            object = staged.objects.back().get();
        }
        if (ctx.objectsById.count(ctx.objectId)) {
            ctx.Fail("the id is used twice");
            break;
        }
        ctx.objectsById[ctx.objectId] = object;
        byEntry.push_back(object);
        ReadObjectHeader(entry, *object, ctx);
    }

    // Pass 2: parents, then components, then references.
    for (std::size_t i = 0; i < byEntry.size() && ctx.ok(); ++i) {
        const Json& entry = entries[i];
        ctx.objectId = IdOf(entry, i);
        if (!entry.contains("parent") || entry["parent"].is_null()) continue;
        ctx.field = "parent";
        std::string error;
        SceneObject* parent = nullptr;
        ReadObjectReference(entry["parent"], ctx, [&parent](SceneObject* o) { parent = o; });
        auto fix = std::move(ctx.fixups.back());
        ctx.fixups.pop_back();
        fix(ctx);
        if (!ctx.ok()) break;
        for (SceneObject* p = parent; p; p = p->parent()) {
            if (p == byEntry[i]) {
                ctx.Fail("an object cannot be its own ancestor");
                break;
            }
        }
        if (ctx.ok()) byEntry[i]->SetParent(parent, false);
        ctx.field.clear();
    }
    for (std::size_t i = 0; i < byEntry.size() && ctx.ok(); ++i) {
        const Json& entry = entries[i];
        ctx.objectId = IdOf(entry, i);
        if (entry.contains("components")) ReadComponents(entry["components"], *byEntry[i], ctx);
    }
    for (std::size_t i = 0; i < ctx.fixups.size() && ctx.ok(); ++i)
        ctx.fixups[i](ctx);

    if (!ctx.ok()) {
        errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
        return false;
    }
    for (const auto& o : staged.objects) {
        if (!o->parent()) staged.roots.push_back(o.get());
    }
    out = std::move(staged);
    return true;
}

bool SceneLoader::ReadObjectHeader(const Json& entry, SceneObject& object, LoadContext& ctx) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        ctx.field = it.key();
        if (!kObjectKeys.count(it.key())) return ctx.Fail("unknown key"), false;
    }
    ctx.field.clear();
    auto read = [&](const char* key, auto& value) {
        if (!entry.contains(key)) return true;
        ctx.field = key;
        const bool ok = Codec<std::remove_reference_t<decltype(value)>>::Read(entry[key], value, ctx);
        ctx.field.clear();
        return ok;
    };
    std::string name = object.name(), tag = object.tag(), layerName;
    bool active = object.activeSelf();
    Vec3 position = object.transform().localPosition();
    Vec3 rotation = object.transform().localEulerAngles();
    Vec3 scale = object.transform().localScale();
    if (!read("name", name) || !read("tag", tag) || !read("active", active) || !read("position", position) ||
        !read("rotation", rotation) || !read("scale", scale) || !read("layer", layerName)) {
        return false;
    }
    if (!layerName.empty()) {
        const int layer = m_engine.projectSettings().NameToLayer(layerName);
        if (layer < 0) {
            ctx.field = "layer";
            ctx.Fail("no layer named \"" + layerName + "\" in project.json");
            return false;
        }
        object.SetLayer(layer);
    }
    object.SetName(name);
    object.SetTag(tag);
    object.SetActive(active);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(rotation);
    object.transform().SetLocalScale(scale);
    return true;
}

bool SceneLoader::ReadComponents(const Json& list, SceneObject& object, LoadContext& ctx) {
    ctx.field = "components";
    if (!list.is_array()) return ctx.Fail("expected a list"), false;
    ctx.field.clear();
    for (const Json& entry : list) {
        ctx.component.clear();
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.field = "components";
            return ctx.Fail("each component needs a \"type\""), false;
        }
        const std::string typeName = entry["type"].get<std::string>();
        ctx.component = typeName;
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) return ctx.Fail("unknown component type"), false;
        // On a template instance an entry of a type already present overrides its fields.
        Component* target = nullptr;
        for (const auto& c : object.components()) {
            if (&c->type() == type) {
                target = c.get();
                break;
            }
        }
        if (!target) target = object.AddComponent(*type);
        if (!ReadComponentFields(entry, *target, ctx)) return false;
    }
    ctx.component.clear();
    return true;
}

bool SceneLoader::ReadComponentFields(const Json& entry, Component& component, LoadContext& ctx) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        ctx.field = key;
        if (key == "enabled") {
            bool enabled = true;
            if (!Codec<bool>::Read(it.value(), enabled, ctx)) return false;
            component.SetEnabled(enabled);
            continue;
        }
        const FieldInfo* field = component.type().FindField(key);
        if (!field) return ctx.Fail("unknown field"), false;
        if (!field->read(component, it.value(), ctx)) return false;
    }
    ctx.field.clear();
    return true;
}

} // namespace bb
