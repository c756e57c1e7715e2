#pragma once
// The component registry: each component type declares its serialized fields and bindable
// operations once, and that one table loads it from scene files, copies it for Instantiate and
// lets the scene check report problems.
//
//   class Door : public Component {
//       BB_COMPONENT(Door)
//   public:
//       float speed = 2;
//       Ref<SceneObject> target;
//       void Open();
//       static void Describe(TypeInfo<Door>& t) { t.Field("speed", &Door::speed).Field("target",
//       &Door::target).Op("Open", &Door::Open); }
//   };
//   BB_REGISTER_COMPONENT(Door);   // in Door.cpp

#include "engine/core/Codec.h"
#include "engine/core/ComponentPool.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class Component;
class ComponentCheck;

// Gives a component class its registered name, and its own pool to be allocated from (ComponentPool).
#define BB_COMPONENT(T)                                                                                      \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #T;                                                        \
    static void* operator new(std::size_t size) {                                                            \
        return ::bb::ComponentPool::Of<T>().Allocate(size);                                                  \
    }                                                                                                        \
    static void operator delete(void* p, std::size_t size) noexcept {                                        \
        ::bb::ComponentPool::Of<T>().Free(p, size);                                                          \
    }

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const JsonReader&, LoadContext&)> read;
    std::function<void(const Component& from, Component& to, const CopyContext&)> copy;
};

struct OperationInfo {
    std::string name;
    // Runs the operation; `argument` is null for operations without one.
    std::function<void(Component&, const Json& argument)> invoke;
};

class ComponentType {
public:
    const std::string& name() const { return m_name; }
    // Lower runs earlier within each hook; equal orders run in creation order.
    int executionOrder() const { return m_order; }
    const ComponentType* base() const { return m_base; }
    // True if this type is `typeName` or derives from a registered type of that name.
    bool IsA(std::string_view typeName) const;
    std::unique_ptr<Component> Create() const;
    const std::vector<FieldInfo>& fields() const { return m_fields; }
    const FieldInfo* FindField(std::string_view name) const;
    // Looks up an operation here or in a base type.
    const OperationInfo* FindOperation(std::string_view name) const;
    // Runs the scene checks of this type (those taken over from a base included) on a component just
    // loaded.
    void RunChecks(const Component& component, const ComponentCheck& check) const;
    bool hasChecks() const { return !m_checks.empty(); }

private:
    template <class T> friend class TypeInfo;
    friend class ComponentRegistry;
    std::string m_name;
    int m_order = 0;
    const ComponentType* m_base = nullptr;
    std::function<std::unique_ptr<Component>()> m_factory;
    std::vector<FieldInfo> m_fields;
    std::vector<OperationInfo> m_operations;
    std::vector<std::function<void(const Component&, const ComponentCheck&)>> m_checks;
};

// The builder a component's Describe receives.
template <class T> class TypeInfo {
public:
    explicit TypeInfo(ComponentType& type) : m_type(type) {}

    // A serialized field: `member` may be declared in T or in a base of T.
    template <class F, class C> TypeInfo& Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Codec<F>::name;
        f.read = [member](Component& c, const JsonReader& j, LoadContext& ctx) {
            Codec<F>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        f.copy = [member](const Component& from, Component& to, const CopyContext& ctx) {
            F& target = static_cast<T&>(to).*member;
            target = static_cast<const T&>(from).*member;
            Codec<F>::Remap(target, ctx);
        };
        m_type.m_fields.push_back(std::move(f));
        return *this;
    }
    // A bindable operation without an argument (button clicks, animation events).
    template <class C> TypeInfo& Op(std::string name, void (C::*fn)()) {
        m_type.m_operations.push_back(
            {std::move(name), [fn](Component& c, const Json&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    // A bindable operation with one argument read from JSON (slider values and the like).
    template <class C, class A> TypeInfo& Op(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        m_type.m_operations.push_back({std::move(name), [fn](Component& c, const Json& j) {
                                           Arg value{};
                                           if (!j.is_null()) value = j.get<Arg>();
                                           (static_cast<T&>(c).*fn)(value);
                                       }});
        return *this;
    }
    // A rule on the loaded values that the field types cannot state (a delay that must not be
    // negative, a reference that must be set); see ComponentCheck.
    TypeInfo& Check(std::function<void(const T&, const ComponentCheck&)> rule) {
        m_type.m_checks.push_back([rule = std::move(rule)](const Component& c, const ComponentCheck& check) {
            rule(static_cast<const T&>(c), check);
        });
        return *this;
    }
    TypeInfo& Order(int order) {
        m_type.m_order = order;
        return *this;
    }
    // Takes over the fields and operations of a registered base component type.
    template <class B> TypeInfo& Base();

private:
    ComponentType& m_type;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // Registers T (idempotent) and returns its type record.
    template <class T> static const ComponentType& Of() {
        static const ComponentType& type = Instance().Register<T>();
        return type;
    }
    // The type registered under `name`, or nullptr.
    const ComponentType* Find(std::string_view name) const;
    std::vector<const ComponentType*> All() const;

private:
    template <class T> const ComponentType& Register();
    ComponentType* Claim(std::string_view name, bool& isNew);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> m_types;
};

template <class T>
concept Describable = requires(TypeInfo<T>& t) {
    T::Describe(t);
};

template <class T> const ComponentType& ComponentRegistry::Register() {
    bool isNew = false;
    ComponentType* type = Claim(T::kTypeName, isNew);
    if (!isNew) return *type;
    type->m_factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (Describable<T>) {
        TypeInfo<T> info(*type);
        T::Describe(info);
    }
    return *type;
}

template <class T> template <class B> TypeInfo<T>& TypeInfo<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const ComponentType& base = ComponentRegistry::Of<B>();
    m_type.m_base = &base;
    for (const FieldInfo& f : base.fields())
        m_type.m_fields.push_back(f);
    for (const OperationInfo& op : base.m_operations)
        m_type.m_operations.push_back(op);
    for (const auto& rule : base.m_checks)
        m_type.m_checks.push_back(rule);
    if (m_type.m_order == 0) m_type.m_order = base.executionOrder();
    return *this;
}

// Registers a component type at start-up, so scene files can name it.
#define BB_CONCAT_INNER(a, b) a##b
#define BB_CONCAT(a, b) BB_CONCAT_INNER(a, b)
#define BB_REGISTER_COMPONENT(T)                                                                             \
    namespace {                                                                                              \
    [[maybe_unused]] const bool BB_CONCAT(bbRegistered_, __LINE__) = (::bb::ComponentRegistry::Of<T>(),      \
                                                                      true);                                 \
    }

} // namespace bb
