#pragma once
// The physics part of assets/project.json: world gravity and which layers collide (see
// docs/physics.md for the format).

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {
class ProjectSettings;
}

namespace bb::internal {

struct PhysicsSettings {
    static constexpr int kLayers = 16;
    Vec2 gravity{0, -9.81f};
    // Bit b of masks[a] set: layer a collides with layer b. Kept symmetric.
    std::array<std::uint16_t, kLayers> masks;

    PhysicsSettings() { masks.fill(0xFFFF); }
    bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);

    // Reads "gravity" and "collisionMatrix"; entries in error are skipped and described in `errors`.
    static PhysicsSettings FromProject(const ProjectSettings& project, std::vector<std::string>& errors);
};

} // namespace bb::internal
