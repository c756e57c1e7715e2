#pragma once
// The game's named constants.

namespace game {

struct Const {
    // Seconds before room cameras start blending, the blend time, and the time freeze on a room change.
    static constexpr float VIRTUAL_CAMERA_TRANSITION_TIME = 0.5f;
    // Bug logs in the chapter: the HUD shows "{0}/17"; the boss door needs all of them.
    static constexpr int MAX_BUG_LOG = 17;
    // Seconds between touching an ability giver and learning the ability.
    static constexpr float LEARN_ABILITY_ACTION_TIME = 3.0f;
    // Diamonds to collect for one hit on the boss.
    static constexpr int ATTACK_BOSS_COLLECTION_DIAMOND_MAX_COUNT = 5;
    // Seconds after which a reset diamond can be collected again.
    static constexpr float BOSS_HIT_RESET_TIME = 3.0f;
};

} // namespace game
