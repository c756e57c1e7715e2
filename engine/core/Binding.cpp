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
    const std::size_t dot = operation.rfind('.');
    const std::string typeName = dot == std::string::npos ? std::string{} : operation.substr(0, dot);
    const std::string opName = dot == std::string::npos ? operation : operation.substr(dot + 1);
    for (const auto& c : object->components()) {
        if (!typeName.empty() && !c->type().IsA(typeName)) continue;
        if (const OperationInfo* op = c->type().FindOperation(opName)) {
            HookGuard::Run(*c, opName, [&] { op->invoke(*c, argument); });
            return true;
        }
    }
    Log::Warning("Binding {}: \"{}\" has no such component operation", operation, object->name());
    return false;
}

bool Codec<Binding>::Read(const Json& j, Binding& v, LoadContext& ctx) {
    v = {};
    if (j.is_null()) return true;
    const bool pair = j.is_array() && j.size() == 2 && j[1].is_string();
    const bool object =
        j.is_object() && j.contains("target") && j.contains("operation") && j["operation"].is_string();
    if (!pair && !object) {
        ctx.Fail("expected [\"objectId\", \"Type.Operation\"] or null");
        return false;
    }
    const Json& targetJson = pair ? j[0] : j["target"];
    v.operation = (pair ? j[1] : j["operation"]).get<std::string>();
    return Codec<Ref<SceneObject>>::Read(targetJson, v.target, ctx);
}

} // namespace bb
