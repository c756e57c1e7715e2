#pragma once
// The per-hook call lists: components in execution order (type order, then creation order).
// Additions wait until the next pass; a component whose hook turns out not to be overridden
// drops out of that list; destroyed components are removed at the end of the frame. A component
// found disabled (or on an inactive object) leaves the lists and rejoins, in its place, when it is
// enabled again (Rejoin), so what is switched off costs the frame nothing.

#include "engine/core/Component.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bb::internal {

// Friends of Component reach its private bookkeeping through this.
struct ComponentListAccess {
    static std::uint8_t hooks(const Component& c) { return c.m_hooks; }
    static std::uint64_t sequence(const Component& c) { return c.m_sequence; }
    static bool enabled(const Component& c) { return c.m_enabledCalled; }
    static std::uint8_t& left(Component& c) { return c.m_leftLists; }
};

class ComponentLists {
public:
    enum Hook { Update, LateUpdate, FixedUpdate, Count };

    void Add(Component* c);
    // Puts back a component that left lists while it was disabled; call it when it is enabled.
    void Rejoin(Component& c);
    // Calls `call` on every listed component of `hook` for which `runnable` holds.
    template <class Runnable, class Call> void ForEach(Hook hook, Runnable&& runnable, Call&& call);
    void Remove(const std::vector<Component*>& destroyed);

private:
    void MergePending(Hook hook);
    std::vector<Component*> m_lists[Count];
    std::vector<Component*> m_pending[Count];
};

template <class Runnable, class Call>
void ComponentLists::ForEach(Hook hook, Runnable&& runnable, Call&& call) {
    if (!m_pending[hook].empty()) MergePending(hook);
    auto& list = m_lists[hook];
    const std::uint8_t bit = hook == Update       ? kHookUpdate
                             : hook == LateUpdate ? kHookLateUpdate
                                                  : kHookFixedUpdate;
    bool dropped = false;
    g_hooksDropped = false;
    // Components added meanwhile wait in m_pending and nothing leaves before the pass ends, so the
    // list stays where it is while the hooks run.
    Component* const* const components = list.data();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (runnable(*c)) {
            call(*c);
        } else {
            dropped |= !ComponentListAccess::enabled(*c);
        }
    }
    dropped |= g_hooksDropped;
    // Judged again now: a hook during the pass may have enabled a component found disabled.
    if (dropped) {
        std::erase_if(list, [bit](Component* c) {
            if (!(ComponentListAccess::hooks(*c) & bit)) return true;
            if (ComponentListAccess::enabled(*c)) return false;
            ComponentListAccess::left(*c) |= bit;
            return true;
        });
    }
}

} // namespace bb::internal
