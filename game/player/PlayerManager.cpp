#include "game/player/PlayerManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Log.h"
#include "game/framework/EventHandler.h"
#include "game/framework/Seams.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/AbilityControl.h"
#include "game/player/PlayerAnimation.h"

namespace game {

namespace {
// Runs after Player within each hook.
constexpr int kExecutionOrder = 10;

const bb::ComponentType* AbilityComponentType(AbilityType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index == 0 || index >= PlayerManager::abilityComponentNames.size()) return nullptr;
    return bb::ComponentRegistry::Instance().Find(PlayerManager::abilityComponentNames[index]);
}

PlayerAnimation* AnimationOf(Player* player) {
    return player != nullptr ? player->GetComponent<PlayerAnimation>() : nullptr;
}
} // namespace

void PlayerManager::Awake() {
    SingletonComponent::Awake();
    if (object().destroyPending()) return;
    seams::Connected().InitPlayer = [](const bb::Vec3& pos, PlayerData& playerData) {
        if (PlayerManager* manager = Instance()) manager->InitPlayer(pos, playerData);
    };
    // The dialogue manager freezes the character for a conversation.
    seams::Connected().FreezePlayer = [] {
        if (PlayerManager* manager = Instance(); manager && manager->player) manager->player->StopMove();
    };
    seams::Connected().UnfreezePlayer = [] {
        if (PlayerManager* manager = Instance(); manager && manager->player) manager->player->RestartMove();
    };
}

void PlayerManager::OnEnable() {
    EventHandler::StartGameEvent.Add(this, &PlayerManager::OnStartGame);
}

void PlayerManager::OnDisable() {
    EventHandler::StartGameEvent.Remove(this, &PlayerManager::OnStartGame);
}

void PlayerManager::Start() {
    if (!player) return;
    player->SetUpFirstFrame();
    player->object().SetActive(false);
}

void PlayerManager::OnStartGame() {
    if (player) player->object().SetActive(true);
}

bb::Component* PlayerManager::FindAbility(const bb::SceneObject& character, AbilityType type) {
    const bb::ComponentType* wanted = AbilityComponentType(type);
    if (wanted == nullptr) return nullptr;
    for (const auto& c : character.components()) {
        if (c->type().IsA(wanted->name())) return c.get();
    }
    return nullptr;
}

bb::Component* PlayerManager::FindOrAddAbility(AbilityType type) {
    if (!player) return nullptr;
    if (bb::Component* existing = FindAbility(player->object(), type)) return existing;
    const bb::ComponentType* wanted = AbilityComponentType(type);
    return wanted != nullptr ? player->object().AddComponent(*wanted) : nullptr;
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
    if (bb::Component* ability = SetAbilityAbilityVoluntaryStatus(abilityData->type, abilityData->status)) {
        ability->SetEnabled(true);
    }
    if (!isInit) {
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
            saves->playerData().AddAbilitie(abilityData);
            saves->SavePlayer();
        }
    }
    seams::ShowPluginBtn(abilityData->type);
}

bb::Component*
PlayerManager::SetAbilityAbilityVoluntaryStatus(AbilityType abilityType,
                                                AbilityVoluntaryStatus abilityVoluntaryStatus) {
    if (abilityVoluntaryStatus == AbilityVoluntaryStatus::Active) seams::SetControlAbilityType(abilityType);
    bb::Component* ability = FindOrAddAbility(abilityType);
    if (auto* control = dynamic_cast<AbilityControl*>(ability))
        control->SetVoluntaryStatus(abilityVoluntaryStatus);
    return ability;
}

void PlayerManager::AbolishAbility(const AbilityData& abilityData) {
    if (bb::Component* ability = SetAbilityAbilityVoluntaryStatus(abilityData.type, abilityData.status)) {
        ability->SetEnabled(false);
        if (auto* control = dynamic_cast<AbilityControl*>(ability)) control->HideCountdown();
    }
    seams::HidePluginBtn(abilityData.type);
}

void PlayerManager::AbolishAbilityAll() {
    for (AbilityType type : {AbilityType::Teleport, AbilityType::Clone, AbilityType::Sacle}) {
        AbolishAbility(AbilityData(type, AbilityVoluntaryStatus::Passive));
    }
}

void PlayerManager::TeletportToPoint(const bb::Transform& t) {
    if (!player) return;
    const AbilityType order[] = {AbilityType::Teleport, AbilityType::Sacle, AbilityType::Clone};
    bool wasEnabled[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (bb::Component* ability = FindAbility(player->object(), order[i]); ability && ability->enabled()) {
            wasEnabled[i] = true;
            ability->SetEnabled(false);
        }
    }
    player->transform().SetPosition(t.position());
    for (int i = 0; i < 3; ++i) {
        if (bb::Component* ability = FindAbility(player->object(), order[i]))
            ability->SetEnabled(wasEnabled[i]);
    }
}

void PlayerManager::TeleportFail() {
    if (!player) return;
    player->StopMove();
    if (PlayerAnimation* animation = AnimationOf(player.get())) animation->PlayTeleportFail();
}

void PlayerManager::BugStart(std::function<void()> action) {
    if (!player) return;
    player->StopMove();
    if (PlayerAnimation* animation = AnimationOf(player.get())) animation->PlayBug();
    pendingAction = std::move(action);
}

void PlayerManager::BugStartDone() {
    std::function<void()> action = std::move(pendingAction);
    pendingAction = nullptr;
    if (action) action();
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
