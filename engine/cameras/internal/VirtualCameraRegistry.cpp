/*
 * Holds weak entries for the enabled cameras of an engine and picks the winner by a linear scan,
 * reading priority and stamp at that moment.
 */
#include "engine/cameras/internal/VirtualCameraRegistry.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace bb::internal {

VirtualCameraRegistry& VirtualCameraRegistry::Of(Engine& engine) {
    return engine.Slot<VirtualCameraRegistry>();
}

void VirtualCameraRegistry::Add(VirtualCamera* camera) {
    // Removing first keeps a single entry per camera.
    Remove(camera);
    m_cameras.emplace_back(camera);
}

void VirtualCameraRegistry::Remove(VirtualCamera* camera) {
    // Entries whose camera is gone are swept out too.
    std::erase_if(m_cameras, [camera](const Ref<VirtualCamera>& r) { return !r || r.get() == camera; });
}

std::uint64_t VirtualCameraRegistry::NextSequence() {
    // Counts from 1, leaving 0 for disabled cameras.
    return ++m_sequence;
}

VirtualCamera* VirtualCameraRegistry::Best() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& r : m_cameras) {
        VirtualCamera* c = r.get();
        if (!c) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableSequence() > best->enableSequence())) {
            best = c;
        }
    }
    return best;
}

} // namespace bb::internal
