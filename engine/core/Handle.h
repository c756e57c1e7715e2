#pragma once
// Generation-checked handles: every engine object (scene object or component) owns one slot in a
// process-wide table. A handle resolves to its object until the object is destroyed, and to
// nothing afterwards, even if the slot is reused.

#include <cstdint>
#include <vector>

namespace bb {

class Object;

// A slot and the generation it was issued with; slot 0 is "none".
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(Handle, Handle) = default;
    explicit operator bool() const { return slot != 0; }
};

namespace internal {
struct HandleEntry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};
// Slot 0 stays empty so a default Handle never resolves.
inline std::vector<HandleEntry> g_handles(1);
inline std::uint32_t g_firstFreeHandle = 0;
} // namespace internal

// Issues a fresh handle for `object`. Main thread only.
Handle AllocateHandle(Object* object);
// Invalidates `handle`; every copy of it resolves to nothing from now on.
void ReleaseHandle(Handle handle);

// The object `handle` names, or nullptr once it is destroyed. Constant time, no allocation.
inline Object* ResolveHandle(Handle handle) {
    if (handle.slot >= internal::g_handles.size()) return nullptr;
    const internal::HandleEntry& entry = internal::g_handles[handle.slot];
    return entry.generation == handle.generation ? entry.object : nullptr;
}

} // namespace bb
