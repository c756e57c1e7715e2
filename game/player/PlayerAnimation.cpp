/*
 * Maps each state name to an animation reference, a loop flag and a speed, and hands that table to
 * PlayState with the wanted name. The Play methods only pick a name, so the table in
 * SetCharacterState is the one place to change how a state plays.
 */
#include "game/player/PlayerAnimation.h"

namespace game {

void PlayerAnimation::SetCharacterState(std::string_view state) {
    // Built anew on each call, so the current timeScale applies: at 1 the idle animation gets
    // speed 2 and the others get 1. The die row alone does not loop; dieDone is a separate looping
    // state that has to be requested by its own call.
    const StateRow rows[] = {
        {Idel, &idle, true, 2 * timeScale},     {Walk, &walk, true, timeScale},
        {JumpUp, &jumpUp, true, timeScale},     {Jump, &jump, true, timeScale},
        {JumpDown, &jumpDown, true, timeScale}, {Die, &die, false, timeScale},
        {DieDone, &dieDone, true, timeScale},   {TeleportFail, &teleportFail, true, timeScale},
        {Bug, &bug, true, timeScale},
    };
    PlayState(rows, state);
}

void PlayerAnimation::PlayIdel() {
    SetCharacterState(Idel);
}
void PlayerAnimation::PlayWalk() {
    SetCharacterState(Walk);
}
void PlayerAnimation::PlayJumpUp() {
    SetCharacterState(JumpUp);
}
void PlayerAnimation::PlayJump() {
    SetCharacterState(Jump);
}
void PlayerAnimation::PlayJumpDown() {
    SetCharacterState(JumpDown);
}
void PlayerAnimation::PlayDie() {
    SetCharacterState(Die);
}
void PlayerAnimation::PlayerDieDone() {
    SetCharacterState(DieDone);
}
void PlayerAnimation::PlayTeleportFail() {
    SetCharacterState(TeleportFail);
}
void PlayerAnimation::PlayBug() {
    SetCharacterState(Bug);
}

void PlayerAnimation::Describe(bb::TypeInfo<PlayerAnimation>& t) {
    // These strings, not the C++ identifiers, are the registered names, so renaming a member
    // leaves its registered name unchanged until the string is edited too.
    t.Base<SkeletonAni>()
        .Field("idle", &PlayerAnimation::idle)
        .Field("walk", &PlayerAnimation::walk)
        .Field("jumpUp", &PlayerAnimation::jumpUp)
        .Field("jump", &PlayerAnimation::jump)
        .Field("jumpDown", &PlayerAnimation::jumpDown)
        .Field("die", &PlayerAnimation::die)
        .Field("dieDone", &PlayerAnimation::dieDone)
        .Field("teleportFail", &PlayerAnimation::teleportFail)
        .Field("bug", &PlayerAnimation::bug)
        .Op("PlayIdel", &PlayerAnimation::PlayIdel)
        .Op("PlayWalk", &PlayerAnimation::PlayWalk)
        .Op("PlayJumpUp", &PlayerAnimation::PlayJumpUp)
        .Op("PlayJump", &PlayerAnimation::PlayJump)
        .Op("PlayJumpDown", &PlayerAnimation::PlayJumpDown)
        .Op("PlayDie", &PlayerAnimation::PlayDie)
        .Op("PlayerDieDone", &PlayerAnimation::PlayerDieDone)
        .Op("PlayTeleportFail", &PlayerAnimation::PlayTeleportFail)
        .Op("PlayBug", &PlayerAnimation::PlayBug);
}

} // namespace game

BB_REGISTER_COMPONENT(game::PlayerAnimation);
