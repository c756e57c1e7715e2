/*
 * Maps state names to animations through a table that it hands to PlayState. PlayAttack and
 * PlayHit pick the name from the boss's phase and return a fixed length, while the other Play
 * methods each ask for one named state. When the death animation ends, EventBossDieDone starts the
 * last conversation unless it is already running.
 */
#include "game/boss/BossAnimation.h"

#include "game/dialogue/DialogueManager.h"

namespace game {

void BossAnimation::SetCharacterState(std::string_view state) {
    // Built anew on each call because the speeds depend on the current timeScale: at 1, the first
    // idle plays at speed 2 and the rest at 1. The four idles loop; attacks, hits and the death
    // play once.
    const StateRow rows[] = {
        {Idel1, &idle, true, 2 * timeScale},   {Idel2, &idle2, true, timeScale},
        {Idel3, &idle3, true, timeScale},      {Idel4, &idle4, true, timeScale},
        {Attack1, &attack, false, timeScale},  {Attack2, &attack2, false, timeScale},
        {Attack3, &attack3, false, timeScale}, {Hit1, &hit1, false, timeScale},
        {Hit2, &hit2, false, timeScale},       {Hit3, &hit3, false, timeScale},
        {Die, &die, false, timeScale},
    };
    PlayState(rows, state);
}

float BossAnimation::PlayAttack(BossPhase bossPhase) {
    switch (bossPhase) {
    case BossPhase::Phase1:
        SetCharacterState(Attack1);
        break;
    case BossPhase::Phase2:
        SetCharacterState(Attack2);
        break;
    case BossPhase::Phase3:
        SetCharacterState(Attack3);
        break;
    // Later phases have no attack of their own, so the animation already playing goes on.
    default:
        break;
    }
    return kAttackSeconds;
}

// The phase passed in must be the one the boss was hit in, not the one that follows, or the
// reaction would be a step ahead.
float BossAnimation::PlayHit(BossPhase bossPhase) {
    switch (bossPhase) {
    case BossPhase::Phase1:
        SetCharacterState(Hit1);
        break;
    case BossPhase::Phase2:
        SetCharacterState(Hit2);
        break;
    case BossPhase::Phase3:
        SetCharacterState(Hit3);
        break;
    default:
        break;
    }
    return kHitSeconds;
}

void BossAnimation::PlayIdel1() {
    SetCharacterState(Idel1);
}
void BossAnimation::PlayIdel2() {
    SetCharacterState(Idel2);
}
void BossAnimation::PlayIdel3() {
    SetCharacterState(Idel3);
}
void BossAnimation::PlayIdel4() {
    SetCharacterState(Idel4);
}
void BossAnimation::PlayDie() {
    SetCharacterState(Die);
}

void BossAnimation::EventBossDieDone() {
    DialogueManager* dialogue = DialogueManager::Instance();
    if (dialogue == nullptr) return;
    // The conversation the death started carries the victory (the arena opens when it ends): never
    // restart it, or that callback would be lost.
    if (dialogue->isSpeak && dialogue->currentSpeakerGroupKey == SpeakerGroupKey::BossDie) return;
    // Null because this conversation has nothing to unlock; opening the arena belongs to the one
    // started by BossAttack::Die.
    dialogue->StartDialogue(SpeakerGroupKey::BossDie, nullptr);
}

void BossAnimation::Describe(bb::TypeInfo<BossAnimation>& t) {
    t.Base<SkeletonAni>()
        .Field("idle", &BossAnimation::idle)
        .Field("idle2", &BossAnimation::idle2)
        .Field("idle3", &BossAnimation::idle3)
        .Field("idle4", &BossAnimation::idle4)
        .Field("attack", &BossAnimation::attack)
        .Field("attack2", &BossAnimation::attack2)
        .Field("attack3", &BossAnimation::attack3)
        .Field("hit1", &BossAnimation::hit1)
        .Field("hit2", &BossAnimation::hit2)
        .Field("hit3", &BossAnimation::hit3)
        .Field("die", &BossAnimation::die)
        .Op("PlayIdel1", &BossAnimation::PlayIdel1)
        .Op("PlayIdel2", &BossAnimation::PlayIdel2)
        .Op("PlayIdel3", &BossAnimation::PlayIdel3)
        .Op("PlayIdel4", &BossAnimation::PlayIdel4)
        .Op("PlayDie", &BossAnimation::PlayDie)
        .Op("EventBossDieDone", &BossAnimation::EventBossDieDone);
}

} // namespace game

BB_REGISTER_COMPONENT(game::BossAnimation);
