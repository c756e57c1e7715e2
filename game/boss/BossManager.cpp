/*
 * Passes fight events on to the attack script, the diamonds and the boss room, ignoring any
 * reference that is not set.
 */
#include "game/boss/BossManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

// The script, beams and pending switch stop at once, while the boss's object stays visible for
// kHideBossSeconds more. The delayed call holds its own Ref to the boss, so it does not need this
// manager when it runs.
void BossManager::ResetBoss() {
    if (!bossAttack) return;
    bossAttack->ResetBoss();
    bb::Ref<BossAttack> boss = bossAttack;
    // Deactivating the boss ends whatever Routine still runs on it.
    bb::TweenManager::Of(engine()).DelayedCall(
        kHideBossSeconds,
        [boss] {
            if (boss) boss->object().SetActive(false);
        },
        true);
}

void BossManager::ResetDiamond() {
    if (diamonds) diamonds->ResetDiamonds();
}

void BossManager::BossDamage() {
    if (bossAttack) bossAttack->Damage();
}

void BossManager::BossDied() {
    if (enterBossRoom) enterBossRoom->OpenPlatforms();
}

void BossManager::Describe(bb::TypeInfo<BossManager>& t) {
    t.Field("bossAttack", &BossManager::bossAttack)
        .Field("diamonds", &BossManager::diamonds)
        .Field("enterBossRoom", &BossManager::enterBossRoom)
        .Op("ResetBoss", &BossManager::ResetBoss)
        .Op("ResetDiamond", &BossManager::ResetDiamond)
        .Op("BossDamage", &BossManager::BossDamage)
        .Op("BossDied", &BossManager::BossDied);
}

} // namespace game

BB_REGISTER_COMPONENT(game::BossManager);
