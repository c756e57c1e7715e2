#pragma once
// ComponentPool: where the components of one type live, near each other. The update loops call a
// type's components one after another (type order, then creation order), so components made
// together sit in neighbouring cache lines instead of between the objects, vectors and strings
// allocated around them. BB_COMPONENT gives every registered type its own pool through a class
// operator new.
//
// Slots are handed out from chunks that are kept for the life of the process (a scene loaded
// again reuses them); a freed slot goes on a free list. A subclass of another size (one that does
// not name itself with BB_COMPONENT) is allocated as usual. Under AddressSanitizer every component
// is allocated as usual, so a use after free is still caught. Main thread only, as components are.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BB_COMPONENT_POOLING 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BB_COMPONENT_POOLING 0
#endif
#endif
#ifndef BB_COMPONENT_POOLING
#define BB_COMPONENT_POOLING 1
#endif

namespace bb {

class ComponentPool {
public:
    // False under AddressSanitizer: every component then comes from the heap.
    static constexpr bool kPooling = BB_COMPONENT_POOLING;

    constexpr ComponentPool(std::size_t slotSize) : m_slotSize(RoundUp(slotSize)) {}

    // The pool of component type T (made on first use, never destroyed: components may outlive
    // static destructors).
    template <class T> static ComponentPool& Of() {
        static_assert(alignof(T) <= alignof(std::max_align_t), "an over-aligned component needs its own new");
        static constinit ComponentPool pool(sizeof(T));
        return pool;
    }

    void* Allocate(std::size_t size);
    void Free(void* p, std::size_t size) noexcept;

private:
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kChunkBytes = 16 * 1024;
    static constexpr std::size_t RoundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }
    bool Pooled(std::size_t size) const;

    std::size_t m_slotSize;
    void* m_free = nullptr; // freed slots, each holding the next
    char* m_next = nullptr; // the unused rest of the newest chunk
    char* m_end = nullptr;
};

} // namespace bb
