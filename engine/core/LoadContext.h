#pragma once
// What reading and copying serialized fields needs beyond the JsonReader that says where we are:
// the objects read so far, deferred reference fix-ups, and the original-to-copy map of an Instantiate.

#include "engine/core/Handle.h"
#include "engine/io/JsonReader.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace bb {

using Json = nlohmann::json;
class SceneObject;
class Object;

// Supplies template roots for "template:Name" references while a scene loads.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // The root object of the named template, or nullptr with `error` set.
    virtual SceneObject* GetTemplate(const std::string& name, std::string& error) = 0;
};

struct LoadContext {
    std::unordered_map<std::string, SceneObject*> objectsById;
    TemplateSource* templates = nullptr;
    // Reference fix-ups run once every object of the file exists; on a problem they Fail on the
    // reader of the field that holds the reference.
    std::vector<std::function<void(LoadContext&)>> fixups;

    // The object with scene id `id`, or nullptr.
    SceneObject* FindById(const std::string& id) const;
};

struct CopyContext {
    // Original object or component handle -> its copy.
    std::unordered_map<std::uint64_t, Object*> copies;
    static std::uint64_t Key(Handle h) { return (std::uint64_t(h.slot) << 32) | h.generation; }
    Object* CopyOf(Handle original) const {
        auto it = copies.find(Key(original));
        return it == copies.end() ? nullptr : it->second;
    }
};

} // namespace bb
