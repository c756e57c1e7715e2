/*
 * Counts the touches reported by each Diamond and turns a full set into one BossDamage call
 * followed by a reset.
 */
#include "game/boss/Diamonds.h"

#include "game/boss/BossManager.h"
#include "game/boss/Diamond.h"

namespace game {

void Diamonds::ResetDiamonds() {
    collectionDialomdAmount = 0;
    for (const bb::Ref<Diamond>& diamond : diamonds) {
        if (diamond) diamond->ResetDiamond();
    }
}

void Diamonds::CollectionAmount() {
    collectionDialomdAmount += 1;
    // With three diamonds listed, the first two calls return here and the third goes on.
    if (collectionDialomdAmount < static_cast<int>(diamonds.size())) return;
    collectionDialomdAmount = 0;
    // Without a BossManager no hit lands, but the diamonds still come back.
    if (BossManager* manager = BossManager::Instance()) manager->BossDamage();
    ResetDiamonds();
}

void Diamonds::Describe(bb::TypeInfo<Diamonds>& t) {
    t.Field("diamonds", &Diamonds::diamonds)
        .Op("ResetDiamonds", &Diamonds::ResetDiamonds)
        .Op("CollectionAmount", &Diamonds::CollectionAmount);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Diamonds);
