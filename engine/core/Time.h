#pragma once
// Frame time. `Time::` reads the current engine's clock; every value is in seconds.

#include <cstdint>

namespace bb {

struct TimeState {
    float deltaTime = 0;         // scaled and capped; the fixed step while fixed steps run
    float unscaledDeltaTime = 0; // capped, ignores the time scale
    float timeScale = 1;
    float speedMultiplier = 1; // multiplies timeScale; the game's own scale changes leave it
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0;         // game time: the sum of scaled frame times
    double unscaledTime = 0; // real time since start-up: the sum of unscaled frame times
    double fixedTime = 0;    // game time of the last fixed step
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0; // frames started so far; the first frame is 1
    bool inFixedStep = false;
};

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    // Sets the game time scale (0 pauses game time, fixed steps and game-time waits).
    static void SetTimeScale(float scale);
    // A multiplier on top of the time scale (a player's slower game speed): game time advances by
    // real time x timeScale x this. SetTimeScale never changes it; negative reads as 0.
    static float speedMultiplier();
    static void SetSpeedMultiplier(float multiplier);
    static double time();
    static double unscaledTime();
    // Real time since start-up; equals unscaledTime in a frame.
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();
};

} // namespace bb
