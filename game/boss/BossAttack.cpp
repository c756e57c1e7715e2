/*
 * Runs the fight as one looping coroutine per phase, moved along by hits. Damage plays the
 * reaction and SwitchPhase records the new phase at once; a delayed call then reaches
 * StartCurrentPhase, which clears the old script and beams and starts the script of whatever phase
 * is current. The scripts await attack routines, which play animation and sound, fire groups of
 * beams and wait for the seconds those report. ResetBoss returns to the first phase without
 * starting a script, so the fight begins only when StartCurrentPhase is called.
 */
#include "game/boss/BossAttack.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/boss/BossAnimation.h"
#include "game/boss/BossManager.h"
#include "game/boss/EnterBossRoom.h"
#include "game/dialogue/DialogueManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {
// The same 1.8 s as BossAnimation::kAttackSeconds, so standing beams appear as the attack
// animation ends; change the two together.
constexpr float kWindUpSeconds = 1.8f;
constexpr float kAfterVolleySeconds = 2;
constexpr float kBetweenAttacksSeconds = 4;
constexpr float kEndOfRoundSeconds = 10;
} // namespace

// ---- phases ------------------------------------------------------------------------------------

void BossAttack::Start() {
    ResetBoss();
}

void BossAttack::Update() {
    if (bb::Input::GetKeyDown("p")) StartCurrentPhase();
}

// The order matters. The old script stops first, so it cannot fire beams that have just been
// hidden, and the object restarts before the new script begins, because deactivating it would end
// that script too.
void BossAttack::StartCurrentPhase() {
    StopAttackRoutine();
    ResetBeams();
    RestartObject();
    const std::string_view name = bb::EnumToName(m_currentPhase);
    // An empty name means a value outside the named phases. The number is logged instead, and the
    // switch below does nothing with it.
    if (name.empty()) {
        bb::Log::Info("Boss phase: {}", static_cast<int>(m_currentPhase)); // a hit after the death
    } else {
        bb::Log::Info("Boss phase: {}", name);
    }
    switch (m_currentPhase) {
    case BossPhase::Phase1:
        m_currentAttackRoutine = StartRoutine(Phase1AttackSequence());
        break;
    case BossPhase::Phase2:
        m_currentAttackRoutine = StartRoutine(Phase2AttackSequence());
        break;
    case BossPhase::Phase3:
        m_currentAttackRoutine = StartRoutine(Phase3AttackSequence());
        break;
    case BossPhase::Phase5:
        Die();
        break;
    default:
        break;
    }
}

void BossAttack::ResetBoss() {
    // Set directly, not through SwitchPhase, which would queue a delayed start of the script.
    m_currentPhase = BossPhase::Phase1;
    ResetBeams();
    StopAttackRoutine();
    // A damage just before the reset must not start its phase on the reset boss.
    if (m_pendingSwitch.IsActive()) m_pendingSwitch.Kill(false);
    m_pendingSwitch = {};
}

void BossAttack::Damage() {
    // Played before the switch because it depends on the old phase: a hit in Phase1 shows the
    // first reaction, then moves on to Phase2. The 0.8 s until the next script matches
    // BossAnimation::kHitSeconds.
    if (BossAnimation* animation = Animation()) animation->PlayHit(m_currentPhase);
    SwitchPhase(static_cast<BossPhase>(static_cast<int>(m_currentPhase) + 1), kPhaseSwitchSeconds);
}

void BossAttack::SwitchPhase(BossPhase newPhase, float wait) {
    // Changes at once while the old script runs on for `wait` seconds, so an attack begun in that
    // gap already uses the new phase's animation.
    m_currentPhase = newPhase;
    bb::Ref<BossAttack> self(this);
    // The handle is kept so that ResetBoss can cancel the switch.
    m_pendingSwitch = bb::TweenManager::Of(engine()).DelayedCall(
        wait,
        [self] {
            if (self) self->StartCurrentPhase();
        },
        true);
}

void BossAttack::Die() {
    // Die can also be called without StartCurrentPhase, so it ends the running Routines itself.
    RestartObject();
    if (BossAnimation* animation = Animation()) animation->PlayDie();
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        // Recorded before the conversation starts, so the death counts even if the conversation is
        // never finished.
        saves->playerData().BossDie = true;
        saves->SavePlayer();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AUDIO_MUSIC_ID::BGM_FINISHED);
    if (DialogueManager* dialogue = DialogueManager::Instance()) {
        // The callback captures nothing and looks the managers up when it runs, so it does not
        // depend on this boss still existing.
        dialogue->StartDialogue(SpeakerGroupKey::BossDie, [] {
            if (BossManager* manager = BossManager::Instance()) {
                if (EnterBossRoom* room = manager->enterBossRoom.get()) room->OpenPlatforms();
            }
            if (PlayerManager* players = PlayerManager::Instance()) players->AbolishAbilityAll();
        });
    }
}

// ---- scripts -----------------------------------------------------------------------------------

bb::Routine BossAttack::Phase1AttackSequence() {
    // The loop has no exit: the script ends when it is stopped or when the boss's object is
    // deactivated.
    while (true) {
        co_await FireHorizontalBeams(2);
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireVerticalBeams(2);
        co_await bb::Wait(kEndOfRoundSeconds);
    }
}

bb::Routine BossAttack::Phase2AttackSequence() {
    while (true) {
        co_await FireHorizontalBeams(2);
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireVerticalBeams(2);
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireMovingVerticalBeams();
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireMovingHorizontalBeams();
        co_await bb::Wait(kEndOfRoundSeconds);
    }
}

bb::Routine BossAttack::Phase3AttackSequence() {
    while (true) {
        co_await FireHorizontalBeams(2);
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireVerticalBeams(2);
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireMovingVerticalBeams();
        co_await bb::Wait(kBetweenAttacksSeconds);
        co_await FireMovingHorizontalBeams();
        // No pause comes before this attack, unlike the others: it winds up as soon as the moving
        // beams' wait is over.
        co_await FireSimultaneousBeams();
        co_await bb::Wait(kEndOfRoundSeconds);
    }
}

// ---- attacks -----------------------------------------------------------------------------------

bb::Routine BossAttack::FireHorizontalBeams(int loopCount) {
    co_await FireStandingBeams(horizontalBeam.get(), loopCount);
}

bb::Routine BossAttack::FireVerticalBeams(int loopCount) {
    co_await FireStandingBeams(verticalBeam.get(), loopCount);
}

// Each round fires the even children, waits for them, then fires the odd ones. With the default
// beam times and beams in both halves, a round takes 1.8 + 5 + 5 + 2 = 13.8 s, so a loopCount of 2
// lasts 27.6 s.
bb::Routine BossAttack::FireStandingBeams(StandingBeams* group, int loopCount) {
    // Held as a Ref because the group could be destroyed during one of the waits. It is read again
    // for each volley, and a null group fires nothing.
    bb::Ref<StandingBeams> beams(group);
    for (int round = 0; round < loopCount; ++round) {
        PlayAttack();
        co_await bb::Wait(kWindUpSeconds);
        for (int first : {0, 1}) {
            PlayAttackSound();
            co_await bb::Wait(FireSet(beams.get(), first));
        }
        co_await bb::Wait(kAfterVolleySeconds);
    }
}

bb::Routine BossAttack::FireMovingVerticalBeams() {
    PlayAttack();
    PlayAttackSound();
    co_await bb::Wait(kWindUpSeconds);
    // A group that is not set adds no wait, and the script goes on.
    co_await bb::Wait(verticalMoveBeams ? verticalMoveBeams->Move() : 0);
}

bb::Routine BossAttack::FireMovingHorizontalBeams() {
    PlayAttack();
    PlayAttackSound();
    co_await bb::Wait(kWindUpSeconds);
    co_await bb::Wait(horizontalMoveBeams ? horizontalMoveBeams->Move() : 0);
}

bb::Routine BossAttack::FireSimultaneousBeams() {
    PlayAttack();
    co_await bb::Wait(kWindUpSeconds);
    // Both groups fire with no wait between them, and only their even children, so the odd beams
    // stay dark.
    float wait = FireSet(horizontalBeam.get(), 0);
    // The wait is the last beam fired: an upright one if there is any.
    if (const float upright = FireSet(verticalBeam.get(), 0); upright > 0) wait = upright;
    PlayAttackSound();
    co_await bb::Wait(wait);
    co_await bb::Wait(kAfterVolleySeconds);
}

float BossAttack::FireSet(StandingBeams* group, int first) {
    if (group == nullptr) return 0;
    float last = 0;
    // Steps by two without waiting, so the beams of a set start together: of five children, first
    // = 0 fires 0, 2 and 4, and first = 1 fires 1 and 3.
    for (int i = first; i < group->GetChildBeamCount(); i += 2) {
        last = FireBeam(group->GetChildBeam(i));
    }
    return last;
}

float BossAttack::FireBeam(Beam* beam) {
    return beam != nullptr ? beam->Show() : 0;
}

// ---- helpers -----------------------------------------------------------------------------------

void BossAttack::PlayAttack() {
    if (BossAnimation* animation = Animation()) animation->PlayAttack(m_currentPhase);
}

void BossAttack::PlayAttackSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_BOSS_ATTACK);
}

void BossAttack::ResetBeams() {
    if (verticalBeam) verticalBeam->ResetAllChild();
    if (horizontalBeam) horizontalBeam->ResetAllChild();
    if (verticalMoveBeams) verticalMoveBeams->ResetAllChild();
    // This mover has a single beam, which is reset directly.
    if (horizontalMoveBeams && horizontalMoveBeams->beam) horizontalMoveBeams->beam->ResetBeam();
}

void BossAttack::StopAttackRoutine() {
    if (m_currentAttackRoutine) StopRoutine(*m_currentAttackRoutine);
    // Cleared as well as stopped, because attacking() reports whether an id is held.
    m_currentAttackRoutine.reset();
}

// Ending the Routines takes only the deactivation. The reactivation keeps the boss in play, and
// also brings back one that BossManager::ResetBoss has hidden.
void BossAttack::RestartObject() {
    object().SetActive(false);
    object().SetActive(true);
}

BossAnimation* BossAttack::Animation() const {
    return GetComponent<BossAnimation>();
}

void BossAttack::Describe(bb::TypeInfo<BossAttack>& t) {
    t.Field("verticalBeam", &BossAttack::verticalBeam)
        .Field("horizontalBeam", &BossAttack::horizontalBeam)
        .Field("verticalMoveBeams", &BossAttack::verticalMoveBeams)
        .Field("horizontalMoveBeams", &BossAttack::horizontalMoveBeams)
        .Op("StartCurrentPhase", &BossAttack::StartCurrentPhase)
        .Op("ResetBoss", &BossAttack::ResetBoss)
        .Op("Damage", &BossAttack::Damage)
        .Op("Die", &BossAttack::Die);
}

} // namespace game

BB_REGISTER_COMPONENT(game::BossAttack);
