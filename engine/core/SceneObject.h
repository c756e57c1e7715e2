#pragma once
// SceneObject: a named node of a scene with a transform, a tag, a physics layer, an active flag,
// children, and an ordered list of components. Objects are made and destroyed through Engine.

#include "engine/core/Name.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace bb {

class Component;
class ComponentType;
class Engine;
struct Scene;

class SceneObject : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *m_engine; }
    const std::string& name() const { return m_name.str(); }
    // The name interned: comparing it is comparing a pointer.
    Name internedName() const { return m_name; }
    void SetName(std::string_view name) { m_name = Name(name); }
    const std::string& tag() const { return m_tag.str(); }
    Name internedTag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = Name(tag); }
    // For a tag tested every frame, keep a Name and use the second form (no string comparison).
    bool CompareTag(std::string_view tag) const { return m_tag.str() == tag; }
    bool CompareTag(Name tag) const { return m_tag == tag; }
    // Physics layer index, 0..15.
    int layer() const { return m_layer; }
    // A change counts as a move for the systems that follow moves (Engine::TakeMoved).
    void SetLayer(int layer);
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    // The scene this object belongs to (its root's scene).
    Scene* scene() const;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Activating runs Awake/OnEnable on the subtree's components that become active; deactivating
    // runs OnDisable and ends the routines owned by the objects that become inactive.
    void SetActive(bool active);
    // Its place in Engine::objects() (creation order): ties in drawing orders go by it.
    std::uint64_t listOrder() const { return m_listOrder; }
    // True from the Destroy call on; the object still answers until the end of the frame.
    bool destroyPending() const { return m_destroyPending; }

    SceneObject* parent() const { return m_parent; }
    const std::vector<SceneObject*>& children() const { return m_children; }
    // Re-parents this object (nullptr makes it a root of its current scene). With
    // `worldPositionStays` the world position is kept, else the local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // A direct child by name, or a descendant by a '/'-separated path; nullptr if none.
    SceneObject* FindChild(std::string_view path) const;

    // Adds a component of type T. On an active object its Awake and OnEnable run before this returns.
    template <class T> T* AddComponent();
    // Adds a component of a registered type by its type record.
    Component* AddComponent(const ComponentType& type);
    // Schedules `component` for destruction at the end of the frame (OnDisable and OnDestroy run then).
    void RemoveComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // The first component of type T (or derived), nullptr if none.
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // Depth first over this object and its descendants; inactive ones only if asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T> T* GetComponentInParent() const;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class TemplateStore;
    friend class SceneLoader;
    friend class ObjectCopier;
    Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void PropagateActive(bool parentActive);
    void LinkParent(SceneObject* parent);
    void UnlinkParent();

    Engine* m_engine;
    Name m_name;
    Name m_tag{"Untagged"};
    int m_layer = 0;
    Transform m_transform;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false; // set once the engine adopts the object
    bool m_destroyPending = false;
    bool m_adopted = false;   // owned by the engine and taking part in the frame
    bool m_dead = false;      // destroyed; freed when the frame's destruction ends
    Scene* m_scene = nullptr; // set on roots; children ask their root
    std::uint64_t m_listOrder = 0;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace bb

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace bb {

template <class T> T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>(), ComponentRegistry::Of<T>()));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T> void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : m_children) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents<T>(out);
    for (SceneObject* child : m_children)
        child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

} // namespace bb
