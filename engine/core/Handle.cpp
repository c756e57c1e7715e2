/*
 * Hands out slots of the shared handle table and takes them back onto a free list threaded through
 * the entries, so a released slot is reused before the table grows.
 */
#include "engine/core/Handle.h"

namespace bb {

Handle AllocateHandle(Object* object) {
    using internal::g_handles;
    std::uint32_t slot = internal::g_firstFreeHandle;
    if (slot != 0) {
        internal::g_firstFreeHandle = g_handles[slot].nextFree;
    } else {
        slot = static_cast<std::uint32_t>(g_handles.size());
        g_handles.emplace_back();
    }
    g_handles[slot].object = object;
    g_handles[slot].nextFree = 0;
    return Handle{slot, g_handles[slot].generation};
}

void ReleaseHandle(Handle handle) {
    using internal::g_handles;
    if (handle.slot == 0 || handle.slot >= g_handles.size()) return;
    internal::HandleEntry& entry = g_handles[handle.slot];
    if (entry.generation != handle.generation) return;
    entry.object = nullptr;
    ++entry.generation;
    // On wrap-around 0 is skipped, so no entry ever carries the generation of a default Handle.
    if (entry.generation == 0) entry.generation = 1;
    entry.nextFree = internal::g_firstFreeHandle;
    internal::g_firstFreeHandle = handle.slot;
}

} // namespace bb
