/*
 * Keeps one record per type name and answers lookups in it. Claim creates a blank record the first
 * time a name is asked for, and Register then fills it; later requests get that same record. The
 * map owns records through pointers, so their addresses hold as more types register.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentCheck.h"

namespace bb {

std::unique_ptr<Component> ComponentType::Create() const {
    return m_factory();
}

bool ComponentType::IsA(std::string_view typeName) const {
    // Follows m_base, which only TypeInfo::Base sets: a C++ base not declared there does not
    // match.
    for (const ComponentType* t = this; t; t = t->m_base) {
        if (t->m_name == typeName) return true;
    }
    return false;
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    // No walk up the bases, since Base copied their fields here; with equal names, the one added
    // first wins.
    for (const FieldInfo& f : m_fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view name) const {
    for (const OperationInfo& op : m_operations) {
        if (op.name == name) return &op;
    }
    return nullptr;
}

void ComponentType::RunChecks(const Component& component, const ComponentCheck& check) const {
    for (const auto& rule : m_checks)
        rule(component, check);
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first call, because registrations run during static initialization, in no fixed
    // order across source files.
    static ComponentRegistry registry;
    return registry;
}

ComponentType* ComponentRegistry::Claim(std::string_view name, bool& isNew) {
    auto it = m_types.find(name);
    if (it != m_types.end()) {
        isNew = false;
        return it->second.get();
    }
    auto type = std::make_unique<ComponentType>();
    type->m_name = std::string(name);
    ComponentType* raw = type.get();
    m_types.emplace(std::string(name), std::move(type));
    isNew = true;
    return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : it->second.get();
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : m_types)
        all.push_back(type.get());
    return all;
}

} // namespace bb
