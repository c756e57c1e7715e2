#include "engine/core/ComponentPool.h"

#include <algorithm>

namespace bb {

bool ComponentPool::Pooled(std::size_t size) const {
    return kPooling && RoundUp(size) == m_slotSize;
}

void* ComponentPool::Allocate(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    if (m_free != nullptr) {
        void* slot = m_free;
        m_free = *static_cast<void**>(slot);
        return slot;
    }
    if (m_next == m_end) {
        // A chunk holds at least a few slots of a large type.
        const std::size_t bytes = std::max(kChunkBytes, 8 * m_slotSize) / m_slotSize * m_slotSize;
        m_next = static_cast<char*>(::operator new(bytes));
        m_end = m_next + bytes;
    }
    void* slot = m_next;
    m_next += m_slotSize;
    return slot;
}

void ComponentPool::Free(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (!Pooled(size)) {
        ::operator delete(p); // unsized: clang builds have no sized deallocation by default
        return;
    }
    *static_cast<void**>(p) = m_free;
    m_free = p;
}

} // namespace bb
