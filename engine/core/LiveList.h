#pragma once
// LiveList<T>: one engine's components of base type T that are enabled on active objects, kept as
// they come and go, so a system that needs them every frame reads a list instead of scanning the
// objects. A base class joins by overriding Component::JoinLists / LeaveLists (the engine calls
// them right before OnEnable and right after OnDisable); every subclass is then listed with no code
// of its own (docs/architecture.md, "Live lists").
//
//   void Renderer::JoinLists() { LiveList<Renderer>::Of(engine()).Join(*this); }
//   void Renderer::LeaveLists() { LiveList<Renderer>::Of(engine()).Leave(*this); }
//
// Main thread only. The list is in joining order; version() grows on every change.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bb {

namespace internal {
// A bit of Component::m_liveLists per list type, given out once per process (a type's name, no state).
std::uint32_t NextLiveListBit();
} // namespace internal

template <class T> class LiveList {
public:
    // `engine`'s list, made on first use.
    static LiveList& Of(Engine& engine) { return engine.Slot<LiveList<T>>(); }
    // True while `c` is in its engine's LiveList<T>: a type test without a cast.
    static bool Holds(const Component& c) { return (c.m_liveLists & Bit()) != 0; }

    void Join(T& c) {
        Component& base = c;
        if (base.m_liveLists & Bit()) return;
        base.m_liveLists |= Bit();
        m_items.push_back(&c);
        ++m_version;
    }
    void Leave(T& c) {
        Component& base = c;
        if (!(base.m_liveLists & Bit())) return;
        base.m_liveLists &= ~Bit();
        m_items.erase(std::find(m_items.begin(), m_items.end(), &c));
        ++m_version;
    }
    // Marks a change that the list's readers must see though no member came or went (a member
    // scheduled for destruction, say).
    void Touch() { ++m_version; }

    const std::vector<T*>& items() const { return m_items; }
    std::uint64_t version() const { return m_version; }

private:
    static std::uint32_t Bit() {
        static const std::uint32_t bit = internal::NextLiveListBit();
        return bit;
    }
    std::vector<T*> m_items;
    std::uint64_t m_version = 1;
};

} // namespace bb
