/*
 * Keeps each hook's call list sorted while components come and go. New and re-enabled components
 * wait in a pending list per hook, which ForEach merges before its pass, so a running pass never
 * sees its list grow. Remove purges both kinds of list.
 */
#include "engine/core/internal/ComponentLists.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <unordered_set>

namespace bb::internal {

void ComponentLists::Add(Component* c) {
    // Queued for all three hooks whatever the component overrides; ForEach later drops it from the
    // lists whose hook bit it lacks.
    for (auto& pending : m_pending)
        pending.push_back(c);
}

void ComponentLists::Rejoin(Component& c) {
    std::uint8_t& left = ComponentListAccess::left(c);
    if (!left) return;
    if (left & kHookUpdate) m_pending[Update].push_back(&c);
    if (left & kHookLateUpdate) m_pending[LateUpdate].push_back(&c);
    if (left & kHookFixedUpdate) m_pending[FixedUpdate].push_back(&c);
    // Cleared through the reference, so a second Rejoin queues nothing twice.
    left = 0;
}

void ComponentLists::MergePending(Hook hook) {
    auto& list = m_lists[hook];
    auto& pending = m_pending[hook];
    if (pending.empty()) return;
    auto before = [](const Component* a, const Component* b) {
        const int oa = a->type().executionOrder(), ob = b->type().executionOrder();
        if (oa != ob) return oa < ob;
        return ComponentListAccess::sequence(*a) < ComponentListAccess::sequence(*b);
    };
    // Both parts in order, then one merge: rejoining components go back to their places.
    if (!std::is_sorted(pending.begin(), pending.end(), before))
        std::stable_sort(pending.begin(), pending.end(), before);
    const auto middle = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), pending.begin(), pending.end());
    pending.clear();
    // The merge is needed only if the first newcomer sorts before the last old entry: with old
    // orders ending at 5 and new ones starting at 7, appending is enough.
    if (middle > 0 &&
        before(list[static_cast<std::size_t>(middle)], list[static_cast<std::size_t>(middle) - 1]))
        std::inplace_merge(list.begin(), list.begin() + middle, list.end(), before);
}

void ComponentLists::Remove(const std::vector<Component*>& destroyed) {
    if (destroyed.empty()) return;
    std::unordered_set<const Component*> gone(destroyed.begin(), destroyed.end());
    for (int h = 0; h < Count; ++h) {
        std::erase_if(m_lists[h], [&](Component* c) { return gone.count(c) != 0; });
        std::erase_if(m_pending[h], [&](Component* c) { return gone.count(c) != 0; });
    }
}

} // namespace bb::internal
