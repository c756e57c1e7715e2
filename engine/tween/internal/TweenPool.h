#pragma once
// Storage of tween records: fixed-size chunks (addresses never move), the hot parts of a chunk in one
// array and their cold parts in another, slots recycled through a free list, generations bumped on release so
// stale handles read as dead. While user code may be running (the depth counter is above zero) released slots
// are parked, so the record whose callback is executing is never cleared or reused under it.

#include "engine/tween/internal/TweenRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bb::internal {

class TweenPool {
public:
    TweenPool();
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A live, default-initialised record (its cold part too); never slot 0.
    std::uint32_t Allocate();
    TweenRecord& operator[](std::uint32_t slot) { return m_chunks[slot >> kChunkShift][slot & kChunkMask]; }
    // The live record named by `slot` and `generation`, or nullptr.
    TweenRecord* Find(std::uint32_t slot, std::uint32_t generation) {
        if (slot == 0 || slot >= m_end) return nullptr;
        TweenRecord& r = (*this)[slot];
        return r.alive && r.generation == generation ? &r : nullptr;
    }
    bool Alive(std::uint32_t slot, std::uint32_t generation) { return Find(slot, generation) != nullptr; }
    // Kills the record: every handle reads it as dead at once; its storage is recycled once no
    // user code is running.
    void Release(std::uint32_t slot);
    // Brackets a stretch that may run user code; the outermost Leave recycles parked slots.
    void Enter() { ++m_depth; }
    void Leave();
    int aliveCount() const { return m_alive; }
    // One past the highest slot ever handed out.
    std::uint32_t end() const { return m_end; }

private:
    static constexpr std::uint32_t kChunkShift = 8;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;
    static constexpr std::uint32_t kChunkMask = kChunkSize - 1;
    void Recycle(std::uint32_t slot);
    void AddChunk();

    std::vector<std::unique_ptr<TweenRecord[]>> m_chunks;
    std::vector<std::unique_ptr<TweenColdRecord[]>> m_coldChunks;
    std::uint32_t m_end = 1;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_parked;
    int m_depth = 0;
    int m_alive = 0;
};

// Keeps the pool's depth raised for a scope.
class PoolScope {
public:
    explicit PoolScope(TweenPool& pool) : m_pool(pool) { m_pool.Enter(); }
    ~PoolScope() { m_pool.Leave(); }
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;

private:
    TweenPool& m_pool;
};

} // namespace bb::internal
