/*
 * Gives static access to the current engine's clock, which is looked up again on every call, so
 * nothing here holds on to an engine between calls.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace bb {

namespace {
TimeState& Now() {
    static TimeState idle; // outside an engine every value reads as zero
    Engine* e = Engine::Current();
    return e ? e->time() : idle;
}
} // namespace

float Time::deltaTime() {
    return Now().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Now().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Now().fixedDeltaTime;
}
float Time::timeScale() {
    return Now().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0: SetTimeScale(-0.5) leaves timeScale at 0.
    Now().timeScale = scale < 0 ? 0 : scale;
}
float Time::speedMultiplier() {
    return Now().speedMultiplier;
}
void Time::SetSpeedMultiplier(float multiplier) {
    Now().speedMultiplier = multiplier > 0 ? multiplier : 0; // NaN reads as 0 too
}
double Time::time() {
    return Now().time;
}
double Time::unscaledTime() {
    return Now().unscaledTime;
}
double Time::realtimeSinceStartup() {
    // The stored frame value, not a fresh clock reading, so two calls within a frame agree.
    return Now().unscaledTime;
}
std::uint64_t Time::frameCount() {
    return Now().frameCount;
}

} // namespace bb
