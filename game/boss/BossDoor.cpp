#include "game/boss/BossDoor.h"

#include "game/dialogue/DialogueManager.h"
#include "game/framework/Const.h"
#include "game/persistence/SaveLoadManager.h"

namespace game {

void BossDoor::OnRoleEnter(Role& /*role*/) {
    OpenBossDoor();
}

void BossDoor::OpenBossDoor() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves == nullptr) return;
    PlayerData& player = saves->playerData();
    if (player.BugLogCount >= Const::MAX_BUG_LOG) {
        if (platforms) platforms->SetActive(false);
        if (auto* own = GetComponent<bb::BoxCollider2D>()) own->SetEnabled(false);
        if (enterBossRoom) enterBossRoom->SetEnabled(true);
    }
    if (!player.HasDialogues(SpeakerGroupKey::GiveBossAuthority)) {
        if (DialogueManager* dialogue = DialogueManager::Instance())
            dialogue->StartDialogue(SpeakerGroupKey::GiveBossAuthority, nullptr);
    }
}

void BossDoor::Describe(bb::TypeInfo<BossDoor>& t) {
    t.Field("platforms", &BossDoor::platforms)
        .Field("enterBossRoom", &BossDoor::enterBossRoom)
        .Op("OpenBossDoor", &BossDoor::OpenBossDoor);
}

} // namespace game

BB_REGISTER_COMPONENT(game::BossDoor);
