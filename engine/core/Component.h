#pragma once
// Component: a behaviour attached to a scene object. The engine loop calls the hooks below at fixed
// moments (see docs/frame-order.md); game code overrides the ones it needs and never calls them.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace bb {

class SceneObject;
class Transform;
class Engine;
class ComponentType;
class BoxCollider2D;
struct Collision2D;
struct HookAccess;
namespace internal {
struct ComponentListAccess;
// Set when a hook found not overridden ran, so the pass over the hook lists looks for what to
// drop only then.
inline thread_local bool g_hooksDropped = false;
} // namespace internal
template <class T> class LiveList;

// Which per-frame hooks a component still takes part in; a hook found not overridden drops out.
enum HookBits : std::uint8_t {
    kHookUpdate = 1 << 0,
    kHookLateUpdate = 1 << 1,
    kHookFixedUpdate = 1 << 2,
    kHookAll = kHookUpdate | kHookLateUpdate | kHookFixedUpdate,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The object this component sits on; valid for the component's whole life.
    SceneObject& object() const { return *m_object; }
    Transform& transform() const;
    Engine& engine() const;
    // The registered type of this component (name, fields, operations).
    const ComponentType& type() const { return *m_type; }
    // Grows with every component the engine takes in: ties in drawing orders go by it.
    std::uint64_t creationOrder() const { return m_sequence; }

    bool enabled() const { return m_enabled; }
    // Enabling runs OnEnable (and Awake first, if due); disabling runs OnDisable.
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and awoken.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Starts `routine` owned by this component's object; it runs to its first wait before this
    // returns. It ends when stopped, when this component is destroyed, or when the object is
    // deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Not overridden, each leaves its hook list. Defined out of line: the update passes then make a
    // plain virtual call rather than first testing for this body.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerStay2D(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // True for a component the game cannot go on without (singletons, managers): exceptions from
    // its per-frame hooks never disable it (see HookGuard).
    virtual bool keepsRunningAfterFaults() const { return false; }
    // Joining and leaving the engine's live lists (LiveList<T>): called right before OnEnable and
    // right after OnDisable. Only the bases that systems collect (renderers, canvases, UI widgets)
    // override them, calling their own base first; their subclasses inherit the membership.
    virtual void JoinLists() {}
    virtual void LeaveLists() {}

private:
    // A hook found not overridden: this component leaves its list at the end of the pass.
    void DropHook(std::uint8_t bit) {
        m_hooks &= ~bit;
        internal::g_hooksDropped = true;
    }

    friend class Engine;
    friend class SceneObject;
    friend class HookGuard;
    friend struct HookAccess;
    friend struct internal::ComponentListAccess;
    template <class T> friend class LiveList;

    // Sets m_updatable after m_enabledCalled or m_started changed.
    void RefreshUpdatable() { m_updatable = m_enabledCalled && m_started; }

    // What the update passes read of every component comes first, in the cache line of the
    // virtual table pointer.
    bool m_updatable = false; // m_enabledCalled && m_started: its per-frame hooks run
    std::uint8_t m_hooks = kHookAll;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_destroyPending = false;
    std::uint8_t m_leftLists = 0;  // hook lists it left while disabled (HookBits), rejoined on enable
    std::uint32_t m_liveLists = 0; // a bit per LiveList this component is in
    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::uint64_t m_sequence = 0; // creation order, for the update lists
    // What HookGuard counts of this component's exceptions.
    struct Faults {
        int frameFaults = 0; // thrown by per-frame hooks
        int reported = 0;
        int held = 0; // not reported since the last report (rate limit)
        double lastReport = 0;
    };
    Faults m_faults;
};

} // namespace bb

#include "engine/core/SceneObject.h"

namespace bb {
template <class T> T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}
} // namespace bb
