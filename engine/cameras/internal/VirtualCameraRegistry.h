#pragma once
// VirtualCameraRegistry: one engine's enabled virtual cameras, so a brain can choose without
// searching the scene every frame. Each engine keeps its own (Of(engine), an Engine::Slot).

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
    // `engine`'s registry, made on first use.
    static VirtualCameraRegistry& Of(Engine& engine);

    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    // A stamp later than every one given before by this registry.
    std::uint64_t NextSequence();
    // The enabled camera with the highest priority, ties to the latest enabled; or nullptr.
    VirtualCamera* Best() const;

private:
    std::vector<Ref<VirtualCamera>> m_cameras;
    std::uint64_t m_sequence = 0;
};

} // namespace bb::internal
