/*
 * Hides or shows a log entry according to `_hide`, which Init restores from the trap record and
 * Collection sets. Both finish in SetStatus, which applies the flag to the entry and its platforms
 * and refreshes the HUD counter.
 */
#include "game/mechanisms/BugLog.h"

#include "game/dialogue/DialogueManager.h"
#include "game/look/LookEffects.h"
#include "game/mechanisms/CollectibleGlow.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace game {

namespace {
constexpr float kGlowTime = 1.2f;
} // namespace

void BugLog::Start() {
    CollectibleGlow::Breathe(background, kGlowTime);
}

void BugLog::OnRoleEnter(Role& /*role*/) {
    Collection();
}

void BugLog::Init(GameData& /*gameData*/, PlayerData& playerData) {
    // With no record, `_hide` keeps its current value, which is false unless SetHide changed it.
    if (auto record = playerData.GetTrap(SaveKey())) _hide = record->status;
    SetStatus();
}

void BugLog::SetStatus() {
    object().SetActive(!_hide);
    if (platforms) platforms->SetActive(!_hide);
    SaveLoadManager* saves = SaveLoadManager::Instance();
    UIManager* ui = UIManager::Instance();
    // The number comes from the player data and not from `_hide`, so Collection must raise it
    // before calling SetStatus: a count of 4 becomes 5 first, and the HUD is given 5.
    if (saves != nullptr && ui != nullptr) ui->SetBugLogCount(saves->playerData().BugLogCount);
}

void BugLog::Collection() {
    // Set outside the save manager check, so the entry disappears even when nothing can be
    // recorded.
    _hide = true;
    LookEffects::Pickup(object());
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        PlayerData& playerData = saves->playerData();
        playerData.SetTrap(SaveKey(), std::make_shared<TrapData>(true));
        playerData.BugLogCount += 1;
        if (!playerData.HasDialogues(SpeakerGroupKey::FirstGiveBugLog)) {
            if (DialogueManager* dialogue = DialogueManager::Instance())
                dialogue->StartDialogue(SpeakerGroupKey::FirstGiveBugLog, nullptr);
        }
    }
    SetStatus();
}

void BugLog::Describe(bb::TypeInfo<BugLog>& t) {
    t.Field("platforms", &BugLog::platforms)
        .Field("background", &BugLog::background)
        .Op("Collection", &BugLog::Collection);
}

} // namespace game

BB_REGISTER_COMPONENT(game::BugLog);
