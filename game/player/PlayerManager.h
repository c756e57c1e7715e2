#pragma once
// PlayerManager: owns the controlled character (a child of this manager's object, so saved
// positions are local to it) and is the one place through which the character is placed, given or
// stripped of abilities, and frozen or released around the teleport sequence. Other subsystems
// freeze the character through PlayerManager::Instance()->player->StopMove() / RestartMove().
//
// An ability counts as learned while its component on the character is enabled; the components are
// found through CharacterAbilities, the one list of the abilities.

#include "engine/core/Transform.h"
#include "game/data/AbilityData.h"
#include "game/data/PlayerData.h"
#include "game/framework/SingletonComponent.h"
#include "game/player/Player.h"

#include <functional>
#include <memory>

namespace game {

class Ability;

class PlayerManager : public SingletonComponent<PlayerManager> {
    BB_COMPONENT(PlayerManager)
public:
    bb::Ref<Player> player;
    // The action handed to BugStart, run by BugStartDone.
    std::function<void()> pendingAction;

    // Places the character at `pos` (local to this object) and learns its saved abilities.
    void InitPlayer(bb::Vec3 pos, PlayerData& playerData);
    // Enables the ability with its voluntary status; from a giver (`isInit` false) also records
    // and saves it. Shows the ability's HUD button in every case.
    void LearnAbility(std::shared_ptr<AbilityData> abilityData, bool isInit);
    // The ability component of `abilityType` (added if missing) with its voluntary status set; none
    // for a type without component. Active also points the touch control button at the type.
    Ability* SetAbilityAbilityVoluntaryStatus(AbilityType abilityType,
                                              AbilityVoluntaryStatus abilityVoluntaryStatus);
    void AbolishAbility(const AbilityData& abilityData);
    void AbolishAbilityAll();
    // Moves the character to `t`'s world position with its abilities off during the move.
    void TeletportToPoint(const bb::Transform& t);
    void TeleportFail();
    // Freezes the character and plays "bug"; BugStartDone runs `action` (the last one given).
    void BugStart(std::function<void()> action);
    void BugStartDone();
    void PlayDone();
    void PlayerForbidMove();
    void PlayerPermitMove();

    static void Describe(bb::TypeInfo<PlayerManager>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Deactivates the character until a game starts.
    void Start() override;

private:
    void OnStartGame();
};

} // namespace game
