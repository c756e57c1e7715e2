/*
 * Keeps a pickup, its HUD icon and its saved record in step through `status`. Init takes the
 * status from the player's record and Collection sets it to Spare; both then call SetStatus, which
 * applies it to the object and the icon. Collection also stores the record and may start the
 * dialogue before that.
 */
#include "game/mechanisms/AbilityPlugin.h"

#include "game/dialogue/DialogueManager.h"
#include "game/look/LookEffects.h"
#include "game/mechanisms/CollectibleGlow.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace game {

namespace {
constexpr float kGlowTime = 0.5f;

// The first-time dialogue of a plugin kind.
SpeakerGroupKey DialogueOf(PluginType type) {
    // Any kind other than Restraining maps to the Active dialogue; Collection checks the kind
    // itself before it starts one.
    return type == PluginType::Restraining ? SpeakerGroupKey::GivePluginRestraining
                                           : SpeakerGroupKey::GivePluginActive;
}
} // namespace

void AbilityPlugin::Start() {
    CollectibleGlow::Breathe(background, kGlowTime);
}

void AbilityPlugin::OnRoleEnter(Role& /*role*/) {
    Collection();
}

void AbilityPlugin::Init(GameData& /*gameData*/, PlayerData& playerData) {
    // Without a record, `status` keeps the value it already had, such as the one from the scene.
    if (auto record = playerData.GetPlugin(SaveKey())) status = record->status;
    SetStatus();
}

// Handles Spare and None only: any other status leaves both the icon and the object as they are.
void AbilityPlugin::SetStatus() {
    UIManager* ui = UIManager::Instance();
    if (status == PluginStatus::Spare) {
        if (ui != nullptr) ui->ShowPluginBtnIcon(type);
        object().SetActive(false);
    } else if (status == PluginStatus::None) {
        if (ui != nullptr) ui->HidePluginBtnIcon(type);
        object().SetActive(true);
    }
}

void AbilityPlugin::Collection() {
    // Set ahead of the save manager check, so the early return below still hides the pickup and
    // shows its icon.
    status = PluginStatus::Spare;
    LookEffects::Pickup(object());
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves == nullptr) {
        SetStatus();
        return;
    }
    PlayerData& playerData = saves->playerData();
    playerData.SetPlugin(SaveKey(), std::make_shared<PluginData>(type, PluginStatus::Spare));
    // The file is written before the dialogue starts, so the pickup is stored without waiting for
    // the conversation to end.
    saves->SavePlayer();
    const SpeakerGroupKey key = DialogueOf(type);
    // Stays false when there is no DialogueManager, which keeps the tutorial from appearing
    // without its dialogue.
    bool started = false;
    if ((type == PluginType::Restraining || type == PluginType::Active) && !playerData.HasDialogues(key)) {
        if (DialogueManager* dialogue = DialogueManager::Instance()) {
            dialogue->StartDialogue(key, nullptr);
            started = true;
        }
    }
    SetStatus();
    // A dialogue is recorded as seen only when it ends: the tutorial goes with a first one.
    if (started && !playerData.HasDialogues(key)) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowPluginTech();
    }
}

void AbilityPlugin::Describe(bb::TypeInfo<AbilityPlugin>& t) {
    // "type" names the component in a scene entry: the field is read as "pluginType".
    t.Field("pluginType", &AbilityPlugin::type)
        .Field("status", &AbilityPlugin::status)
        .Field("background", &AbilityPlugin::background)
        .Op("Collection", &AbilityPlugin::Collection);
}

} // namespace game

BB_REGISTER_COMPONENT(game::AbilityPlugin);
