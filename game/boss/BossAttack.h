#pragma once
// BossAttack: drives the boss fight on the boss's object, beside its BossAnimation. In each of the
// first three phases the boss runs an endless attack script (a Routine, its waits on game time);
// each phase adds attacks to the one before. A damage moves on to the next phase 0.8 s later (real
// time); Phase4 stands without attacking; Phase5 is the boss's death. Every (re)start of a phase
// deactivates and reactivates the boss's object, which ends every Routine running on it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/boss/HorizontalBeams.h"
#include "game/boss/HorizontalMoveBeams.h"
#include "game/boss/VerticalBeams.h"
#include "game/boss/VerticalMoveBeams.h"
#include "game/data/Enums.h"

#include <optional>

namespace game {

class BossAnimation;

class BossAttack : public bb::Component {
    BB_COMPONENT(BossAttack)
public:
    // Seconds between a damage and the start of the next phase, whatever the time scale.
    static constexpr float kPhaseSwitchSeconds = 0.8f;

    bb::Ref<VerticalBeams> verticalBeam;
    bb::Ref<HorizontalBeams> horizontalBeam;
    bb::Ref<VerticalMoveBeams> verticalMoveBeams;
    bb::Ref<HorizontalMoveBeams> horizontalMoveBeams;

    // (Re)starts the script of the current phase from its first step, every beam hidden first.
    // Logs "Boss phase: <phase>".
    void StartCurrentPhase();
    // Back to Phase1, every beam hidden, the phase script and a pending phase switch stopped.
    void ResetBoss();
    // One hit: the hit animation, then the next phase after kPhaseSwitchSeconds.
    void Damage();
    // Sets the phase now; its script starts `wait` seconds of real time later.
    void SwitchPhase(BossPhase newPhase, float wait);
    // The boss's death: saves BossDie, plays the final music and the BossDie conversation, whose
    // end opens the arena and takes the player's abilities away.
    void Die();

    BossPhase currentPhase() const { return m_currentPhase; }
    bool attacking() const { return m_currentAttackRoutine.has_value(); }

    static void Describe(bb::TypeInfo<BossAttack>& t);

protected:
    void Start() override;
    void Update() override;

private:
    bb::Routine Phase1AttackSequence();
    bb::Routine Phase2AttackSequence();
    bb::Routine Phase3AttackSequence();
    bb::Routine FireHorizontalBeams(int loopCount);
    bb::Routine FireVerticalBeams(int loopCount);
    bb::Routine FireStandingBeams(StandingBeams* group, int loopCount);
    bb::Routine FireMovingVerticalBeams();
    bb::Routine FireMovingHorizontalBeams();
    bb::Routine FireSimultaneousBeams();
    float FireBeam(Beam* beam);
    // Fires the beams of `group` whose child index has the parity of `first` (0 even, 1 odd) and
    // returns the seconds of the last one fired (0 when none was).
    float FireSet(StandingBeams* group, int first);
    void PlayAttack();
    void PlayAttackSound();
    void ResetBeams();
    void StopAttackRoutine();
    // Deactivates and reactivates the boss's object: every Routine on it ends.
    void RestartObject();
    BossAnimation* Animation() const;

    BossPhase m_currentPhase = BossPhase::Phase1;
    std::optional<bb::RoutineId> m_currentAttackRoutine;
    bb::Tween m_pendingSwitch;
};

} // namespace game
