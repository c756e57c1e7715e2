#pragma once
// StateHash: one number for the state of a run at the end of a frame (every object's name, active
// flag and world transform, every body's position and velocity, the three save records as they
// would be written, the random generator's next number). Two runs that should be the same (a
// replay, with and without rendering) print the same hashes with --hash-every N.

#include <cstdint>

namespace bb {
class Engine;
}

namespace app {

class StateHash {
public:
    static std::uint64_t Of(const bb::Engine& engine);
};

} // namespace app
