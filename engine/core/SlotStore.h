#pragma once
// SlotStore: one value of each type T, made on first use with T's argument-less constructor and
// destroyed with the store, the last made first. The engine owns one: the per-run state behind the
// static facades (cameras, screen, the game's managers and event hub) lives in it, so a new engine
// starts clean (docs/per-run-state.md). Main thread only.
//
//   struct Counters { int jumps = 0; };
//   ++engine.Slot<Counters>().jumps;

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace bb {

class SlotStore {
public:
    SlotStore() = default;
    ~SlotStore() { Clear(); }
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;

    // The store's T, made now if it has none yet. The reference stays valid until Clear().
    template <class T> T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index >= m_slots.size()) m_slots.resize(index + 1);
        std::unique_ptr<Holder>& slot = m_slots[index];
        if (!slot) {
            slot = std::make_unique<Value<T>>();
            m_made.push_back(index);
        }
        return static_cast<Value<T>&>(*slot).value;
    }
    // The store's T if it has been made, else nullptr (makes nothing).
    template <class T> T* Find() const {
        const std::size_t index = IndexOf<T>();
        if (index >= m_slots.size() || !m_slots[index]) return nullptr;
        return &static_cast<Value<T>&>(*m_slots[index]).value;
    }
    // Destroys every value, the last made first. A value made by a destructor on the way is
    // destroyed too.
    void Clear();

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T> struct Value final : Holder { T value{}; };

    // A small number per type, the same for every store of the process (it names a type; it holds
    // nothing of a run).
    template <class T> static std::size_t IndexOf() {
        static const std::size_t index = s_nextIndex.fetch_add(1, std::memory_order_relaxed);
        return index;
    }
    static inline std::atomic<std::size_t> s_nextIndex{0};

    std::vector<std::unique_ptr<Holder>> m_slots; // by type index
    std::vector<std::size_t> m_made;              // type indices in the order made
};

} // namespace bb
