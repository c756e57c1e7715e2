/*
 * Hands out slots from the free list first and grows by a chunk only when that is empty. Releasing
 * a record kills it at once, but clearing it waits while the depth count is above zero.
 */
#include "engine/tween/internal/TweenPool.h"

#include <utility>

namespace bb::internal {

TweenPool::TweenPool() {
    AddChunk();
}

void TweenPool::AddChunk() {
    m_chunks.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
    m_coldChunks.push_back(std::make_unique<TweenColdRecord[]>(kChunkSize));
    for (std::uint32_t i = 0; i < kChunkSize; ++i)
        m_chunks.back()[i].cold = &m_coldChunks.back()[i];
}

TweenPool::~TweenPool() = default;

std::uint32_t TweenPool::Allocate() {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = m_end++;
        // Slot 255 still falls in chunk 0; slot 256 shifts to 1 and needs a second chunk.
        if ((slot >> kChunkShift) >= m_chunks.size()) AddChunk();
    }
    (*this)[slot].alive = true;
    ++m_alive;
    return slot;
}

void TweenPool::Release(std::uint32_t slot) {
    TweenRecord& r = (*this)[slot];
    if (!r.alive) return;
    r.alive = false;
    // On overflow the count skips 0, so no record ever carries generation 0.
    if (++r.generation == 0) r.generation = 1;
    --m_alive;
    if (m_depth > 0) {
        m_parked.push_back(slot);
    } else {
        Recycle(slot);
    }
}

void TweenPool::Leave() {
    if (--m_depth > 0) return;
    // Recycling destroys captures, whose destructors are user code that could release more.
    ++m_depth;
    while (!m_parked.empty()) {
        const std::uint32_t slot = m_parked.back();
        m_parked.pop_back();
        Recycle(slot);
    }
    --m_depth;
}

void TweenPool::Recycle(std::uint32_t slot) {
    TweenRecord& r = (*this)[slot];
    TweenRecord fresh;
    fresh.generation = r.generation;
    fresh.cold = r.cold;
    // The old contents are held in locals, so their captures are destroyed on return, when the
    // slot is already clean and back on the free list.
    TweenRecord old = std::exchange(r, std::move(fresh));
    TweenColdRecord oldCold = std::exchange(*r.cold, TweenColdRecord{});
    m_free.push_back(slot);
}

} // namespace bb::internal
