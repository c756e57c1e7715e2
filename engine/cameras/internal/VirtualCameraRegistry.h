#pragma once
// VirtualCameraRegistry: the enabled virtual cameras, so a brain can choose without searching the
// scene every frame.

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace bb {
class Engine;
class VirtualCamera;
} // namespace bb

namespace bb::internal {

class VirtualCameraRegistry {
public:
    static void Add(VirtualCamera* camera);
    static void Remove(VirtualCamera* camera);
    static std::uint64_t NextSequence();
    // The enabled camera of `engine` with the highest priority, ties to the latest enabled; or nullptr.
    static VirtualCamera* Best(const Engine& engine);

private:
    static std::vector<Ref<VirtualCamera>>& Cameras();
};

} // namespace bb::internal
