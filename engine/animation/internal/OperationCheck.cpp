/*
 * Checks an operation name against the component registry and returns the complaint as text, empty
 * when the name is good. Malformed names are turned away first; then a name without a dot is
 * looked for on every registered type, and one with a dot on the named type alone.
 */
#include "engine/animation/internal/OperationCheck.h"

#include "engine/core/ComponentRegistry.h"

namespace bb::internal {

std::string CheckOperation(std::string_view operation) {
    // The last dot splits the name: "A.B.Run" gives type "A.B" and operation "Run". ".Run" and
    // "Run." are refused because one half is empty.
    const std::size_t dot = operation.rfind('.');
    if (operation.empty() || dot == 0 || (dot != std::string_view::npos && dot + 1 == operation.size())) {
        return "expected \"Type.Operation\", got \"" + std::string(operation) + "\"";
    }
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    if (dot == std::string_view::npos) {
        // A bare name runs on whichever component of the target has it (Binding::Invoke).
        for (const ComponentType* t : registry.All()) {
            if (t->FindOperation(operation)) return {};
        }
        return "no component type has an operation \"" + std::string(operation) + "\"";
    }
    const std::string_view type = operation.substr(0, dot);
    const std::string_view name = operation.substr(dot + 1);
    const ComponentType* t = registry.Find(type);
    if (!t) return "no component type \"" + std::string(type) + "\"";
    if (!t->FindOperation(name)) {
        return "component type " + std::string(type) + " has no operation \"" + std::string(name) + "\"";
    }
    return {};
}

} // namespace bb::internal
