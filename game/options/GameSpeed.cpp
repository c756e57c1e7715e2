/*
 * Pushes the clamped option to the engine's clock at Awake and on each Update, and puts 1 back on
 * destruction.
 */
#include "game/options/GameSpeed.h"

#include "engine/core/Time.h"
#include "game/options/GameOptions.h"

#include <algorithm>
#include <cmath>

namespace game {

float GameSpeed::Clamped(float speed) {
    // Comparisons with NaN are false, so std::clamp would hand it back unchanged.
    if (std::isnan(speed)) return 1;
    return std::clamp(speed, kSlowest, 1.0f);
}

void GameSpeed::Awake() {
    Apply();
}

void GameSpeed::Update() {
    Apply();
}

void GameSpeed::OnDestroy() {
    bb::Time::SetSpeedMultiplier(1);
}

void GameSpeed::Apply() {
    bb::Time::SetSpeedMultiplier(Clamped(Options().gameSpeed));
}

} // namespace game

BB_REGISTER_COMPONENT(game::GameSpeed)
