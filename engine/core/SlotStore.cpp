#include "engine/core/SlotStore.h"

namespace bb {

void SlotStore::Clear() {
    while (!m_made.empty()) {
        const std::size_t index = m_made.back();
        m_made.pop_back();
        // Moved out first, so a destructor that reaches the store finds the slot empty.
        std::unique_ptr<Holder> doomed = std::move(m_slots[index]);
        doomed.reset();
    }
    m_slots.clear();
}

} // namespace bb
