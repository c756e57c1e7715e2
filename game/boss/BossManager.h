#pragma once
// BossManager: how the contact table and the diamonds reach the boss fight. Unlike the managers of
// the persistent scene it lives in the chapter beside the arena, since its fields name chapter
// objects: it comes and goes with the chapter, and Instance() is empty while no chapter is loaded.

#include "engine/core/Ref.h"
#include "game/boss/BossAttack.h"
#include "game/boss/Diamonds.h"
#include "game/boss/EnterBossRoom.h"
#include "game/framework/SingletonComponent.h"

namespace game {

class BossManager : public SingletonComponent<BossManager> {
    BB_COMPONENT(BossManager)
public:
    static constexpr bool kLivesWithScene = true;
    // Seconds of real time between a reset and the boss's object going inactive.
    static constexpr float kHideBossSeconds = 0.2f;

    bb::Ref<BossAttack> bossAttack;
    bb::Ref<Diamonds> diamonds;
    bb::Ref<EnterBossRoom> enterBossRoom;

    // After the player's death on a beam: the boss back to Phase1, hidden 0.2 s later.
    void ResetBoss();
    // After the player's death on a beam: every diamond back, the set's count at 0.
    void ResetDiamond();
    // A full diamond set: one hit on the boss.
    void BossDamage();
    // Opens the arena.
    void BossDied();

    static void Describe(bb::TypeInfo<BossManager>& t);
};

} // namespace game
