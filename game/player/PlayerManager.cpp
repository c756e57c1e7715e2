/*
 * Places the player character, switches its abilities on and off, and freezes or releases it
 * around special animations. Saved abilities come in through InitPlayer and Player::LoadData,
 * which calls back into LearnAbility for each one; abilities learned during play enter at
 * LearnAbility directly and are also saved. BugStart and BugStartDone form a pair that shares
 * pendingAction.
 */
#include "game/player/PlayerManager.h"

#include "engine/io/Log.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/framework/EventHandler.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerAnimation.h"
#include "game/ui/TouchControls.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// Runs after Player within each hook.
constexpr int kExecutionOrder = 10;

PlayerAnimation* AnimationOf(Player* player) {
    return player != nullptr ? player->GetComponent<PlayerAnimation>() : nullptr;
}
} // namespace

void PlayerManager::OnEnable() {
    EventHandler::StartGameEvent.Add(this, &PlayerManager::OnStartGame);
}

void PlayerManager::OnDisable() {
    EventHandler::StartGameEvent.Remove(this, &PlayerManager::OnStartGame);
}

void PlayerManager::Start() {
    if (!player) return;
    // Must come before the deactivation: once this has run, a later Player::Start returns at once
    // instead of disabling the abilities that LoadData has enabled.
    player->SetUpFirstFrame();
    player->object().SetActive(false);
}

void PlayerManager::OnStartGame() {
    if (player) player->object().SetActive(true);
}

void PlayerManager::InitPlayer(bb::Vec3 pos, PlayerData& playerData) {
    if (!player) {
        bb::Log::Warning("PlayerManager has no player to place");
        return;
    }
    player->transform().SetLocalPosition(pos);
    player->LoadData(playerData);
}

void PlayerManager::LearnAbility(std::shared_ptr<AbilityData> abilityData, bool isInit) {
    if (!abilityData) return;
    if (Ability* ability = SetAbilityAbilityVoluntaryStatus(abilityData->type, abilityData->status)) {
        ability->SetEnabled(true);
    }
    // With isInit true the ability comes from the saved record, so adding and saving it again is
    // skipped. Otherwise the record is extended first, because SavePlayer writes the live record
    // as it stands.
    if (!isInit) {
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
            saves->playerData().AddAbilitie(abilityData);
            saves->SavePlayer();
        }
    }
    if (UIManager* ui = UIManager::Instance()) ui->ShowPluginBtn(abilityData->type);
}

Ability* PlayerManager::SetAbilityAbilityVoluntaryStatus(AbilityType abilityType,
                                                         AbilityVoluntaryStatus abilityVoluntaryStatus) {
    // Runs before the player check, so an active ability reaches the touch controls even when
    // there is no player. A passive one leaves their type as it was.
    if (abilityVoluntaryStatus == AbilityVoluntaryStatus::Active)
        TouchControls::Current().SetControlAbilityType(abilityType);
    if (!player) return nullptr;
    Ability* ability = CharacterAbilities::FindOrAdd(player->object(), abilityType);
    if (ability != nullptr) ability->SetAbilityVoluntaryStatus(abilityVoluntaryStatus);
    return ability;
}

// Goes through the same status step as learning, then disables the component and hides its ring.
// The player record is not changed here.
void PlayerManager::AbolishAbility(const AbilityData& abilityData) {
    if (Ability* ability = SetAbilityAbilityVoluntaryStatus(abilityData.type, abilityData.status)) {
        ability->SetEnabled(false);
        ability->HideCountdown();
    }
    if (UIManager* ui = UIManager::Instance()) ui->HidePluginBtn(abilityData.type);
}

void PlayerManager::AbolishAbilityAll() {
    // Passive keeps the loop out of the touch-control step; Active would hand every type in turn
    // to the touch controls.
    for (AbilityType type : CharacterAbilities::kTypes)
        AbolishAbility(AbilityData(type, AbilityVoluntaryStatus::Passive));
}

void PlayerManager::TeletportToPoint(const bb::Transform& t) {
    if (!player) return;
    // The abilities have no enable or disable hooks, so the order they are switched in is not seen.
    const auto abilities = CharacterAbilities::All(player->object());
    // Shares its indices with the abilities array, so each state returns to its own component: on,
    // off, on becomes all off during the move, then on, off, on again. Null entries are skipped in
    // both loops.
    std::array<bool, CharacterAbilities::kCount> wasEnabled{};
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        if (abilities[i] != nullptr && abilities[i]->enabled()) {
            wasEnabled[i] = true;
            abilities[i]->SetEnabled(false);
        }
    }
    player->transform().SetPosition(t.position());
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        if (abilities[i] != nullptr) abilities[i]->SetEnabled(wasEnabled[i]);
    }
}

void PlayerManager::TeleportFail() {
    if (!player) return;
    // Nothing in this method releases the player again; PlayDone and PlayerPermitMove do that.
    player->StopMove();
    if (PlayerAnimation* animation = AnimationOf(player.get())) animation->PlayTeleportFail();
}

void PlayerManager::BugStart(std::function<void()> action) {
    if (!player) return;
    player->StopMove();
    if (PlayerAnimation* animation = AnimationOf(player.get())) animation->PlayBug();
    // Held until BugStartDone runs it. A second BugStart before then replaces the earlier action.
    pendingAction = std::move(action);
}

void PlayerManager::BugStartDone() {
    // Taken out and cleared before the call, so if the action itself calls BugStart, the newly
    // stored action is not wiped afterwards.
    std::function<void()> action = std::move(pendingAction);
    pendingAction = nullptr;
    if (action) action();
    // Comes after the action, so the player ends up released and idle whatever the action did to
    // its movement or animation.
    PlayDone();
}

void PlayerManager::PlayDone() {
    if (!player) return;
    player->RestartMove();
    if (PlayerAnimation* animation = AnimationOf(player.get())) animation->PlayIdel();
}

void PlayerManager::PlayerForbidMove() {
    if (player) player->StopMove();
}

void PlayerManager::PlayerPermitMove() {
    if (player) player->RestartMove();
}

void PlayerManager::Describe(bb::TypeInfo<PlayerManager>& t) {
    t.Order(kExecutionOrder)
        .Field("player", &PlayerManager::player)
        .Op("BugStartDone", &PlayerManager::BugStartDone)
        .Op("PlayDone", &PlayerManager::PlayDone)
        .Op("PlayerForbidMove", &PlayerManager::PlayerForbidMove)
        .Op("PlayerPermitMove", &PlayerManager::PlayerPermitMove)
        .Op("AbolishAbilityAll", &PlayerManager::AbolishAbilityAll);
}

} // namespace game

BB_REGISTER_COMPONENT(game::PlayerManager);
