#pragma once
// PlayerAnimation: the character's animation states by name ("idel", "walk", "die1", ...), each
// mapped to an animation reference set in the scene, with one play operation per state.

#include "game/player/SkeletonAni.h"

#include <string_view>

namespace game {

class PlayerAnimation : public SkeletonAni {
    BB_COMPONENT(PlayerAnimation)
public:
    static constexpr std::string_view Idel = "idel";
    static constexpr std::string_view Walk = "walk";
    static constexpr std::string_view JumpUp = "jump1";
    static constexpr std::string_view Jump = "jump2";
    static constexpr std::string_view JumpDown = "jump3";
    static constexpr std::string_view Die = "die1";
    static constexpr std::string_view DieDone = "die2";
    static constexpr std::string_view TeleportFail = "D";
    static constexpr std::string_view Bug = "bug";

    bb::AnimationReference idle, walk, jumpUp, jump, jumpDown, die, dieDone, teleportFail, bug;

    // Plays the state's animation with its loop flag and speed; an unknown state does nothing.
    void SetCharacterState(std::string_view state);
    void PlayIdel();
    void PlayWalk();
    void PlayJumpUp();
    void PlayJump();
    void PlayJumpDown();
    void PlayDie();
    void PlayerDieDone();
    void PlayTeleportFail();
    void PlayBug();
    // True while the walk animation is the one set last.
    bool IsWalking() const { return !walk.name.empty() && currentState == walk.name; }

    static void Describe(bb::TypeInfo<PlayerAnimation>& t);
};

} // namespace game
