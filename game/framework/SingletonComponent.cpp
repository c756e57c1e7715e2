/*
 * Keeps a process-wide list of reset functions; ResetSingletonsForTests runs them in the order
 * added and leaves the list filled.
 */
#include "game/framework/SingletonComponent.h"

#include <vector>

namespace game {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

namespace internal {
void TrackSingletonType(void (*reset)()) {
    Resets().push_back(reset);
}
} // namespace internal

void ResetSingletonsForTests() {
    for (auto reset : Resets())
        reset();
}

} // namespace game
