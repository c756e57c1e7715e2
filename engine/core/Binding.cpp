/*
 * Reads a binding from scene data and later runs it by name. Reading stores the operation text and
 * leaves the target to a reference fix-up, so a binding can be invoked usefully only after the
 * fix-ups have run; the component and operation are looked up anew on each call.
 */
#include "engine/core/Binding.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Log.h"

namespace bb {

bool Binding::Invoke(const Json& argument) const {
    if (operation.empty()) return false;
    SceneObject* object = target.get();
    if (!object) {
        Log::Warning("Binding {}: the target object is gone", operation);
        return false;
    }
    // Splits at the last dot: "CameraBrain.Cut" gives type "CameraBrain" and operation "Cut".
    // Without a dot the type stays empty and a component of any type may match.
    const std::size_t dot = operation.rfind('.');
    const std::string typeName = dot == std::string::npos ? std::string{} : operation.substr(0, dot);
    const std::string opName = dot == std::string::npos ? operation : operation.substr(dot + 1);
    for (const auto& c : object->components()) {
        if (!typeName.empty() && !c->type().IsA(typeName)) continue;
        // A component of the right type that lacks the operation does not end the search.
        if (const OperationInfo* op = c->type().FindOperation(opName)) {
            HookGuard::Run(*c, opName, [&] { op->invoke(*c, argument); });
            return true;
        }
    }
    Log::Warning("Binding {}: \"{}\" has no such component operation", operation, object->name());
    return false;
}

void Codec<Binding>::Read(const JsonReader& j, Binding& v, LoadContext& ctx) {
    // Cleared first, so a null in the data leaves an empty binding.
    v = {};
    const Json& value = j.json();
    if (value.is_null()) return;
    const bool pair = value.is_array() && value.size() == 2 && value[1].is_string();
    const bool object = value.is_object() && value.contains("target") && value.contains("operation") &&
                        value["operation"].is_string();
    if (!pair && !object) j.Fail("expected [\"objectId\", \"Type.Operation\"] or null");
    v.operation = (pair ? value[1] : value["operation"]).get<std::string>();
    Codec<Ref<SceneObject>>::Read(pair ? j[0] : j["target"], v.target, ctx);
}

} // namespace bb
