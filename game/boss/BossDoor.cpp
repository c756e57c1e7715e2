/*
 * Opens the boss door when the player touches it with enough bug logs in the save data, and
 * otherwise shows how many are missing. Opening swaps what blocks the way for the boss room's
 * entry trigger. The conversation is checked separately, so it can start in either case.
 */
#include "game/boss/BossDoor.h"

#include "engine/io/Log.h"
#include "game/dialogue/DialogueManager.h"
#include "game/framework/Const.h"
#include "game/language/Translation.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr float kMissingTipSeconds = 3;
// {}: how many bug logs the player still lacks.
const std::string kMissingTip = "还差 {} 份错误日志，核心区的门还不会打开。";
} // namespace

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
    } else {
        // Reached only below the maximum, so the number shown is at least 1.
        ShowMissing(Const::MAX_BUG_LOG - player.BugLogCount);
    }
    if (!player.HasDialogues(SpeakerGroupKey::GiveBossAuthority)) {
        if (DialogueManager* dialogue = DialogueManager::Instance())
            dialogue->StartDialogue(SpeakerGroupKey::GiveBossAuthority, nullptr);
    }
}

// The text is translated before the number is filled in, so each translation must keep the {}
// placeholder. fmt::runtime is needed because the format string is not known at compile time.
void BossDoor::ShowMissing(int missing) {
    bb::Log::Info("Boss door: {} bug logs missing", missing);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowTips(fmt::format(fmt::runtime(Translation::Text(kMissingTip)), missing), kMissingTipSeconds);
}

void BossDoor::Describe(bb::TypeInfo<BossDoor>& t) {
    t.Field("platforms", &BossDoor::platforms)
        .Field("enterBossRoom", &BossDoor::enterBossRoom)
        .Op("OpenBossDoor", &BossDoor::OpenBossDoor);
}

} // namespace game

BB_REGISTER_COMPONENT(game::BossDoor);
