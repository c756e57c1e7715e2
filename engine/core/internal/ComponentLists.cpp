#include "engine/core/internal/ComponentLists.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <unordered_set>

namespace bb::internal {

void ComponentLists::Add(Component* c) {
    for (auto& pending : m_pending)
        pending.push_back(c);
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
    const bool appendOnly = list.empty() || !before(pending.front(), list.back());
    list.insert(list.end(), pending.begin(), pending.end());
    pending.clear();
    if (!appendOnly || !std::is_sorted(list.begin(), list.end(), before)) {
        std::stable_sort(list.begin(), list.end(), before);
    }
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
