/*
 * Turns a parsed JSON document into a staged set of linked scene objects. Build first creates
 * every object and records its id, and only then reads parents and components, so an entry may
 * refer to one that stands later in the file. References between objects are queued in the
 * LoadContext as fix-ups and run at the end, in the order they were queued. A problem at any point
 * ends the read through Fail, and the caller's output is filled only after a complete build.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentCheck.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/internal/ObjectCopier.h"

#include <fmt/format.h>

namespace bb {

namespace {
// Falls back from the id to the name to the position, so every entry can be named in messages: the
// third entry with neither becomes "#2".
std::string IdOf(const Json& entry, std::size_t index) {
    if (entry.contains("id") && entry["id"].is_string()) return entry["id"].get<std::string>();
    if (entry.contains("name") && entry["name"].is_string()) return entry["name"].get<std::string>();
    return fmt::format("#{}", index);
}

std::string ObjectPart(const std::string& id) {
    return "object \"" + id + "\"";
}
} // namespace

ReadStatus SceneLoader::ReadFile(const std::filesystem::path& file, Json& document) {
    return ReadJsonFile(file, file.string(), document);
}

ReadStatus SceneLoader::LoadFile(const std::filesystem::path& file, StagedObjects& out) {
    Json document;
    if (ReadStatus read = ReadFile(file, document); !read) return read;
    return Load(document, file.string(), out);
}

// Builds into a local set, so on failure the partly built objects are destroyed here and `out` is
// untouched. Roots are collected after Build because parents are linked only in its second pass.
ReadStatus SceneLoader::Load(const Json& document, const std::string& fileLabel, StagedObjects& out) {
    StagedObjects staged;
    ReadStatus status = ReadJson([&] { Build(JsonReader(document, fileLabel), staged); });
    if (!status) return status;
    for (const auto& o : staged.objects) {
        if (!o->parent()) staged.roots.push_back(o.get());
    }
    out = std::move(staged);
    return status;
}

void SceneLoader::Build(const JsonReader& file, StagedObjects& staged) {
    const JsonReader list = file["objects"];
    if (!file.json().is_object() || !list.json().is_array()) {
        file.Fail("expected an object with a list \"objects\"");
    }
    LoadContext ctx;
    ctx.templates = m_templates;
    std::vector<JsonReader> entries; // each entry read as the part `object "<id>"`
    // Holds one object per file entry. The children that come with a template instance are in
    // staged.objects but not here, so the second pass never visits them.
    std::vector<SceneObject*> byEntry;

    // Pass 1: the objects themselves (template instances come with their children).
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string id = IdOf(list.json()[i], i);
        const JsonReader entry = list[i].Within(ObjectPart(id));
        entry.Object();
        SceneObject* object = CreateObject(entry, id, staged);
        // The check covers fallback ids too: two entries without an id that share a name are
        // rejected.
        if (ctx.objectsById.count(id)) entry.Fail("the id is used twice");
        ctx.objectsById[id] = object;
        entries.push_back(entry);
        byEntry.push_back(object);
        ReadObjectHeader(entry, *object, ctx);
    }

    // Pass 2: parents, then components, then references.
    for (std::size_t i = 0; i < byEntry.size(); ++i)
        ReadParent(entries[i], *byEntry[i], ctx);
    for (std::size_t i = 0; i < byEntry.size(); ++i) {
        if (entries[i].Has("components")) {
            ReadComponents(entries[i]["components"], ObjectPart(IdOf(entries[i].json(), i)), *byEntry[i],
                           ctx);
        }
    }
    // Runs once all components exist, so a reference can reach a component of an entry that comes
    // later in the file.
    for (std::size_t i = 0; i < ctx.fixups.size(); ++i)
        ctx.fixups[i](ctx);
}

// A plain object starts with its id as its name, which a "name" key later replaces. A template
// instance is copied into the staged set, and the copied root stands for the entry.
SceneObject* SceneLoader::CreateObject(const JsonReader& entry, const std::string& id,
                                       StagedObjects& staged) {
    if (!entry.Has("template")) {
        staged.objects.push_back(std::make_unique<SceneObject>(m_engine, id));
        return staged.objects.back().get();
    }
    const JsonReader name = entry["template"];
    std::string error;
    SceneObject* original = name.json().is_string() && m_templates
                                ? m_templates->GetTemplate(name.json().get<std::string>(), error)
                                : nullptr;
    // An empty error means the template source was not asked or gave no reason, so the general
    // message is used.
    if (!original) name.Fail(error.empty() ? "expected a template name" : error);
    return ObjectCopier::Copy(*original, staged.objects);
}

void SceneLoader::ReadObjectHeader(const JsonReader& entry, SceneObject& object, LoadContext& ctx) {
    entry.OnlyKeys({"id", "name", "tag", "layer", "parent", "active", "position", "rotation", "scale",
                    "components", "template", "comment"});
    auto read = [&](const char* key, auto& value) {
        if (entry.Has(key)) Codec<std::remove_reference_t<decltype(value)>>::Read(entry[key], value, ctx);
    };
    // Starting from the object's current values means that a key missing from the entry keeps what
    // the template instance already has.
    std::string name = object.name(), tag = object.tag(), layerName;
    bool active = object.activeSelf();
    Vec3 position = object.transform().localPosition();
    Vec3 rotation = object.transform().localEulerAngles();
    Vec3 scale = object.transform().localScale();
    read("name", name);
    read("tag", tag);
    read("active", active);
    read("position", position);
    read("rotation", rotation);
    read("scale", scale);
    read("layer", layerName);
    // A missing or empty layer name leaves the layer as it is.
    if (!layerName.empty()) {
        const int layer = m_engine.projectSettings().NameToLayer(layerName);
        if (layer < 0) entry["layer"].Fail("no layer named \"" + layerName + "\" in project.json");
        object.SetLayer(layer);
    }
    object.SetName(name);
    object.SetTag(tag);
    object.SetActive(active);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(rotation);
    object.transform().SetLocalScale(scale);
}

void SceneLoader::ReadParent(const JsonReader& entry, SceneObject& object, LoadContext& ctx) {
    const JsonReader field = entry["parent"];
    if (!field.present() || field.json().is_null()) return;
    SceneObject* parent = nullptr;
    // This queues a fix-up that would set `parent` only at the end of Build. It is taken off the
    // queue and run at once, which works because every id is known after the first pass, and
    // because the lambda refers to a local variable that must not outlive this call.
    ReadObjectReference(field, ctx, [&parent](SceneObject* o) { parent = o; });
    auto fix = std::move(ctx.fixups.back());
    ctx.fixups.pop_back();
    fix(ctx);
    // Walks up from the new parent. If A already has parent B and B now names A, the walk from A
    // reaches B and fails. SetParent would ignore such a cycle silently, so it has to be reported
    // here.
    for (SceneObject* p = parent; p; p = p->parent()) {
        if (p == &object) field.Fail("an object cannot be its own ancestor");
    }
    // World position is not kept, because the transform values in the file are local to the
    // parent.
    object.SetParent(parent, false);
}

void SceneLoader::ReadComponents(const JsonReader& list, const std::string& objectPart, SceneObject& object,
                                 LoadContext& ctx) {
    list.Array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list.json()[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            list.Fail("each component needs a \"type\"");
        }
        const std::string typeName = entry["type"].get<std::string>();
        const JsonReader component = list[i].Within(objectPart + ", component " + typeName);
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) component.Fail("unknown component type");
        // On a template instance an entry of a type already present overrides its fields.
        Component* target = nullptr;
        // The search also finds a component added by an earlier entry of the same list, so a
        // repeated type fills the same component again.
        for (const auto& c : object.components()) {
            if (&c->type() == type) {
                target = c.get();
                break;
            }
        }
        if (!target) target = object.AddComponent(*type);
        ReadComponentFields(component, *target, ctx);
        // After the references this entry asked for are resolved (fix-ups run in order).
        if (type->hasChecks()) {
            // Captured by value, since the fix-up runs after this function has returned and its
            // locals are gone.
            ctx.fixups.push_back([type, target, component](LoadContext&) {
                type->RunChecks(*target, ComponentCheck(component));
            });
        }
    }
}

// Each key goes to the reader registered for that field, which gets the context so that it can
// queue fix-ups. An unknown key stops the load, so a misspelt field name is not passed over.
void SceneLoader::ReadComponentFields(const JsonReader& entry, Component& component, LoadContext& ctx) {
    entry.ForEachMember([&](const std::string& key, const JsonReader& value) {
        if (key == "type" || key == "comment") return;
        if (key == "enabled") {
            bool enabled = true;
            Codec<bool>::Read(value, enabled, ctx);
            component.SetEnabled(enabled);
            return;
        }
        const FieldInfo* field = component.type().FindField(key);
        if (!field) value.Fail("unknown field");
        field->read(component, value, ctx);
    });
}

} // namespace bb
