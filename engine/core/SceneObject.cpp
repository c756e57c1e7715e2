/*
 * Implements the object hierarchy: parent links, active state, layers and attached components. An
 * object's effective active state combines its own flag with its parent's, and changes run down
 * the tree, calling the engine for each component. Until an object is adopted, setters only store
 * state and no activation takes place.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/internal/RoutineScheduler.h"

#include <algorithm>

namespace bb {

SceneObject::SceneObject(Engine& engine, std::string name)
    : m_engine(&engine), m_name(name), m_transform(*this) {}

SceneObject::~SceneObject() = default;

// Only the root's scene pointer counts, so reparenting a subtree never has to update its
// descendants.
Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root->m_scene;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    if (!m_adopted) return;
    PropagateActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

// Stops as soon as the effective state is unchanged: switching on a child under an inactive parent
// changes its own flag but activates nothing below it.
void SceneObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && m_activeSelf && !m_dead;
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    // Hooks may add components or children; indices and a copy keep the walk safe.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (now) {
            m_engine->Activate(c);
        } else {
            m_engine->Deactivate(c);
        }
        if (m_activeInHierarchy != now) return; // a hook flipped us back; it has propagated
    }
    if (!now) m_engine->routines().StopOwnedByObject(handle());
    const std::vector<SceneObject*> children = m_children;
    for (SceneObject* child : children) {
        // A hook may have moved a child elsewhere since the copy was made, and its new parent then
        // decides its state.
        if (child->m_parent == this) child->PropagateActive(m_activeInHierarchy);
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    m_engine->NoteMoved(*this);
}

// Pairs with UnlinkParent, which must run first, or the object would stay in its old parent's
// child list as well.
void SceneObject::LinkParent(SceneObject* parent) {
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    m_transform.Restamp();
    ++m_engine->m_structureVersion;
}

void SceneObject::UnlinkParent() {
    if (!m_parent) return;
    std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    m_transform.Restamp();
    ++m_engine->m_structureVersion;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) return;
    for (SceneObject* p = parent; p; p = p->m_parent) {
        if (p == this) return; // would make a cycle
    }
    // World values and the scene are read before unlinking, since both depend on the old chain of
    // parents.
    const Vec3 worldPos = m_transform.position();
    const Vec3 worldEuler = m_transform.eulerAngles();
    const Vec3 worldScale = m_transform.lossyScale();
    Scene* oldScene = scene();
    UnlinkParent();
    LinkParent(parent);
    // A child drops its own scene pointer, while an object that becomes a root takes over the
    // scene of its former root.
    m_scene = parent ? nullptr : oldScene;
    if (worldPositionStays) {
        Transform* pt = parent ? &parent->transform() : nullptr;
        const Vec3 ps = pt ? pt->lossyScale() : Vec3::One();
        // World scale 4 under a parent of scale 2 gives local scale 2. A parent scale of 0 cannot
        // be divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_transform.SetLocalEulerAngles(pt ? worldEuler - pt->eulerAngles() : worldEuler);
        m_transform.SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
        m_transform.SetPosition(worldPos);
    }
    m_transform.Touch();
    if (m_adopted) PropagateActive(parent ? parent->m_activeInHierarchy : true);
}

// Follows one name per level and takes the first child that matches, without going back to try a
// sibling of the same name. "a/b" finds b under a, and an empty path gives nullptr.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const SceneObject* child : current->m_children) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    return Attach(type.Create(), type);
}

// The owner and type are set and the component is stored before the engine is told, so hooks that
// run during activation already see a complete component.
Component* SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* c = component.get();
    c->m_object = this;
    c->m_type = &type;
    m_components.push_back(std::move(component));
    if (m_adopted) {
        m_engine->OnComponentAttached(c);
        if (m_activeInHierarchy) m_engine->Activate(c);
    }
    return c;
}

// Ignores null and components of other objects. Removal is left to the engine, so the list is not
// changed here.
void SceneObject::RemoveComponent(Component* component) {
    if (component && &component->object() == this) m_engine->Destroy(component);
}

} // namespace bb
