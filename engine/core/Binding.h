#pragma once
// Binding: a scene-data link from an event (a button click, an animation's end) to a registered
// operation of a component on some object, written ["objectId", "Type.Operation"] in scene files.

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <string>

namespace bb {

class SceneObject;

struct Binding {
    Ref<SceneObject> target;
    std::string operation; // "Type.Operation"; the type may be a base type of the component

    // Runs the operation on the first component of `target` whose type is (or derives from)
    // Type; `argument` is passed to operations that take one. Logs a warning and does nothing
    // when the target, the component or the operation is missing. Returns true if it ran.
    bool Invoke(const Json& argument = nullptr) const;
    bool empty() const { return operation.empty(); }
};

template <> struct Codec<Binding> {
    static void Read(const JsonReader& j, Binding& v, LoadContext& ctx);
    static void Remap(Binding& v, const CopyContext& ctx) { Codec<Ref<SceneObject>>::Remap(v.target, ctx); }
    static constexpr const char* name = "binding";
};

} // namespace bb
