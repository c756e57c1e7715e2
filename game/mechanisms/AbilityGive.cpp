/*
 * Splits the giving of an ability into two halves joined by a delayed call. The touch goes to
 * LearnAbility, which rejects a null player, an unsupported type or an ability already enabled,
 * then stops the managed player and turns the glitch on. When the delay ends, Learn plays the
 * first-time dialogue and music, hands the ability to PlayerManager, and undoes the glitch and the
 * stop. No state passes between the halves except abilityType, so Learn looks its gift up again.
 */
#include "game/mechanisms/AbilityGive.h"

#include "engine/core/Engine.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/tween/TweenManager.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/framework/Const.h"
#include "game/look/LookEffects.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {
struct Gift {
    SpeakerGroupKey dialogue;
    AUDIO_MUSIC_ID music;
};

// Returns false and leaves `gift` untouched for a type outside the three cases, so callers must
// test the result before using it.
bool GiftOf(AbilityType type, Gift& gift) {
    switch (type) {
    case AbilityType::Teleport:
        gift = {SpeakerGroupKey::GiveAbilityTeleport, AUDIO_MUSIC_ID::BGM_GIVE_TELEPORT};
        return true;
    case AbilityType::Clone:
        gift = {SpeakerGroupKey::GiveAbilityClone, AUDIO_MUSIC_ID::BGM_GIVE_CLONE};
        return true;
    case AbilityType::Sacle:
        gift = {SpeakerGroupKey::GiveAbilityScale, AUDIO_MUSIC_ID::BGM_GIVE_SCALE};
        return true;
    default:
        return false;
    }
}

void SetGlitch(bool on) {
    if (RenderFeatureManager* effects = RenderFeatureManager::Instance())
        effects->ToggleFeatureByType<bb::RGBSplitGlitchFeature>(on);
}

// Null when there is no manager or it holds no player; both callers test for it.
Player* ManagedPlayer() {
    PlayerManager* manager = PlayerManager::Instance();
    return manager != nullptr ? manager->player.get() : nullptr;
}
} // namespace

void AbilityGive::Describe(bb::TypeInfo<AbilityGive>& t) {
    t.Field("abilityType", &AbilityGive::abilityType);
}

void AbilityGive::OnRoleEnter(Role& role) {
    LearnAbility(role.GetComponent<Player>());
}

void AbilityGive::LearnAbility(Player* player) {
    Gift gift{};
    if (player == nullptr || !GiftOf(abilityType, gift)) return;
    // A character without the component has not learned it: the player manager adds it.
    const Ability* ability = CharacterAbilities::Find(player->object(), abilityType);
    // A component that exists but is disabled still counts as not learned, so the gift goes ahead.
    if (ability != nullptr && ability->enabled()) return;
    if (Player* managed = ManagedPlayer()) managed->StopMove();
    LookEffects::Giver(object());
    SetGlitch(true);
    // The callback holds a Ref and tests it, because the giver may be gone by the time the delay
    // ends.
    bb::Ref<AbilityGive> self(this);
    bb::TweenManager::Of(engine()).DelayedCall(
        Const::LEARN_ABILITY_ACTION_TIME,
        [self] {
            if (self) self->Learn();
        },
        true);
}

void AbilityGive::Learn() {
    Gift gift{};
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // Only the dialogue, music and saved setting depend on this test; the ability below is granted
    // even when the dialogue was already seen or there is no save manager.
    if (GiftOf(abilityType, gift) && saves != nullptr && !saves->playerData().HasDialogues(gift.dialogue)) {
        if (DialogueManager* dialogue = DialogueManager::Instance())
            dialogue->StartDialogue(gift.dialogue, nullptr);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(gift.music);
        saves->settingData().BgmIndex = static_cast<int>(gift.music);
        saves->SaveSetting();
    }
    if (PlayerManager* manager = PlayerManager::Instance()) {
        manager->LearnAbility(std::make_shared<AbilityData>(abilityType, AbilityVoluntaryStatus::Passive),
                              false);
    }
    SetGlitch(false);
    if (Player* managed = ManagedPlayer()) managed->RestartMove();
}

} // namespace game

BB_REGISTER_COMPONENT(game::AbilityGive)
