#pragma once
// BossAnimation: the boss's animation states by name ("idel" .. "idel4", "attack" .. "attack3",
// "hit" .. "hit3", "hit4-die"), each mapped to an animation reference set in the scene.

#include "game/data/Enums.h"
#include "game/player/SkeletonAni.h"

#include <string_view>

namespace game {

class BossAnimation : public SkeletonAni {
    BB_COMPONENT(BossAnimation)
public:
    static constexpr std::string_view Idel1 = "idel";
    static constexpr std::string_view Idel2 = "idel2";
    static constexpr std::string_view Idel3 = "idel3";
    static constexpr std::string_view Idel4 = "idel4";
    static constexpr std::string_view Attack1 = "attack";
    static constexpr std::string_view Attack2 = "attack2";
    static constexpr std::string_view Attack3 = "attack3";
    static constexpr std::string_view Hit1 = "hit";
    static constexpr std::string_view Hit2 = "hit2";
    static constexpr std::string_view Hit3 = "hit3";
    static constexpr std::string_view Die = "hit4-die";

    // Seconds an attack and a hit reaction last, whatever was played.
    static constexpr float kAttackSeconds = 1.8f;
    static constexpr float kHitSeconds = 0.8f;

    bb::AnimationReference idle, idle2, idle3, idle4, attack, attack2, attack3, hit1, hit2, hit3, die;

    // Plays the state's animation with its loop flag and speed; an unknown state does nothing.
    void SetCharacterState(std::string_view state);
    // Phases 1 to 3 play their attack; 4 and 5 play nothing. Always 1.8 s.
    float PlayAttack(BossPhase bossPhase);
    // Phases 1 to 3 play their hit; 4 and 5 play nothing. Always 0.8 s.
    float PlayHit(BossPhase bossPhase);
    void PlayIdel1();
    void PlayIdel2();
    void PlayIdel3();
    void PlayIdel4();
    void PlayDie();
    // Bound to the end of the death animation: the boss's last words, unless the BossDie
    // conversation of the death itself is still running (it is kept, with its callback).
    void EventBossDieDone();

    static void Describe(bb::TypeInfo<BossAnimation>& t);
};

} // namespace game
