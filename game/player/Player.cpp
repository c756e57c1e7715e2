#include "game/player/Player.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/level/CurrLevel.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"

namespace game {

void Player::Start() {
    SetUpFirstFrame();
}

void Player::SetUpFirstFrame() {
    if (m_setUp) return;
    m_setUp = true;
    for (Ability* ability : CharacterAbilities::All(object())) {
        if (ability != nullptr) ability->SetEnabled(false);
    }
    IsDie = false;
}

void Player::LoadData(PlayerData& playerData) {
    PlayerManager* manager = PlayerManager::Instance();
    if (manager == nullptr) return;
    // A copy: learning may not change the list, but the loop must not depend on that.
    const auto abilities = playerData.GetAbilities();
    for (const auto& abilityData : abilities)
        manager->LearnAbility(abilityData, true);
}

void Player::StopMove() {
    if (auto* movement = GetComponent<PlayerMovement>()) movement->StopMove();
}

void Player::RestartMove() {
    if (auto* movement = GetComponent<PlayerMovement>()) movement->RestartMove();
}

void Player::OnTriggerEnter2D(bb::BoxCollider2D& other) {
    CheckTag(other.object().tag(), other.object(), false);
}

// The room is decided by the character's centre, and the current room keeps it while the centre
// is in one of its triggers: a body wider than the gap between two rooms' triggers, or triggers
// that overlap, can never make the room switch back and forth.
void Player::OnTriggerStay2D(bb::BoxCollider2D& other) {
    static const bb::Name kRoomTag{"CurrLevel"};
    if (!other.object().CompareTag(kRoomTag)) return;
    auto* room = other.object().GetComponent<CurrLevel>();
    auto* body = GetComponent<bb::BoxCollider2D>();
    LevelManager* levels = LevelManager::Instance();
    if (room == nullptr || body == nullptr || levels == nullptr) return;
    if (levels->Admits(*room, body->boundsCenter())) room->ToCurrLevel();
}

void Player::OnTriggerExit2D(bb::BoxCollider2D& other) {
    CheckTagExit(other.object().tag(), other.object(), false);
}

void Player::OnCollisionEnter2D(const bb::Collision2D& collision) {
    CheckTag(collision.object->tag(), *collision.object, false);
}

void Player::OnCollisionExit2D(const bb::Collision2D& collision) {
    CheckTagExit(collision.object->tag(), *collision.object, false);
}

void Player::Describe(bb::TypeInfo<Player>& t) {
    t.Base<Role>().Op("StopMove", &Player::StopMove).Op("RestartMove", &Player::RestartMove);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Player);
