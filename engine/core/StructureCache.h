#pragma once
// StructureCache<T>: a pointer found by a search over the hierarchy or an object's components (a
// GetComponent, a GetComponentInParent), kept until Engine::structureVersion changes, so a lookup
// made every frame searches only after the tree changed. Not copied with its owner.

#include <cstdint>

namespace bb {

template <class T> class StructureCache {
public:
    StructureCache() = default;
    StructureCache(const StructureCache&) {}
    StructureCache& operator=(const StructureCache&) { return *this; }

    // The cached result, or `find()`'s if the tree changed since (`structureVersion`: the engine's).
    template <class Find> T* Get(std::uint64_t structureVersion, Find&& find) const {
        if (m_version != structureVersion) {
            m_value = find();
            m_version = structureVersion;
        }
        return m_value;
    }

private:
    mutable T* m_value = nullptr;
    mutable std::uint64_t m_version = 0;
};

} // namespace bb
