#include "engine/cameras/internal/VirtualCameraRegistry.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace bb::internal {

std::vector<Ref<VirtualCamera>>& VirtualCameraRegistry::Cameras() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}

void VirtualCameraRegistry::Add(VirtualCamera* camera) {
    Remove(camera);
    Cameras().emplace_back(camera);
}

void VirtualCameraRegistry::Remove(VirtualCamera* camera) {
    std::erase_if(Cameras(), [camera](const Ref<VirtualCamera>& r) { return !r || r.get() == camera; });
}

std::uint64_t VirtualCameraRegistry::NextSequence() {
    static std::uint64_t sequence = 0;
    return ++sequence;
}

VirtualCamera* VirtualCameraRegistry::Best(const Engine& engine) {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& r : Cameras()) {
        VirtualCamera* c = r.get();
        if (!c || &c->object().engine() != &engine) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableSequence() > best->enableSequence())) {
            best = c;
        }
    }
    return best;
}

} // namespace bb::internal
