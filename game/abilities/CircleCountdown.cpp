/*
 * Counts a duration down and redraws the ring each frame by writing the remaining share of a full
 * turn, in degrees, to the material copy.
 */
#include "game/abilities/CircleCountdown.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"

#include <algorithm>

namespace game {

void CircleCountdown::Describe(bb::TypeInfo<CircleCountdown>& t) {
    t.Field("totalTime", &CircleCountdown::totalTime)
        .Field("clockwise", &CircleCountdown::clockwise)
        .Field("countdownMat", &CircleCountdown::countdownMat);
}

void CircleCountdown::Awake() {
    spriteRenderer = object().GetComponent<bb::SpriteRenderer>();
    // Without a material Update returns before touching the timer, so a started countdown stays
    // where it is and OnCountdownEnd is not called.
    if (!countdownMat) {
        bb::Log::Error("countdownMat");
        return;
    }
    // Each ring animates a material of its own.
    countdownMat = bb::Material::CopyOf(*countdownMat);
    if (spriteRenderer) spriteRenderer->SetSharedMaterial(countdownMat);
}

void CircleCountdown::StartCountdown() {
    isCounting = true;
    currentTime = totalTime;
    UpdateShaderAngle(360);
}

void CircleCountdown::StopCountdown() {
    isCounting = false;
    currentTime = totalTime;
    UpdateShaderAngle(360);
}

void CircleCountdown::UpdateShaderAngle(float angle) {
    if (!countdownMat) return;
    countdownMat->SetFloat("_Angle", angle);
    countdownMat->SetInt("_Clockwise", clockwise ? 1 : 0);
}

void CircleCountdown::Update() {
    if (!isCounting || !countdownMat) return;
    currentTime = std::max(currentTime - bb::Time::deltaTime(), 0.0f);
    // With totalTime 3 and 0.75 left the angle is 0.75 / 3 * 360 = 90; a totalTime of 0 gives 0
    // instead of a division by zero.
    UpdateShaderAngle(totalTime > 0 ? currentTime / totalTime * 360.0f : 0.0f);
    if (currentTime <= 0) {
        // Cleared before the call, so an OnCountdownEnd that calls StartCountdown keeps its new
        // countdown running.
        isCounting = false;
        OnCountdownEnd();
    }
}

} // namespace game

BB_REGISTER_COMPONENT(game::CircleCountdown)
