#include "game/player/Role.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/tween/TweenManager.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/audio/AudioManager.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/framework/Seams.h"
#include "game/level/LevelManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerMovement.h"
#include "game/scene/SceneChangeManager.h"
#include "game/traps/AbilityGive.h"
#include "game/traps/ControlButton.h"
#include "game/traps/SavePoint.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kFinishedBlackDelay = 0.1f;
} // namespace

bool Role::IsClone() const {
    return GetComponent<PlayerClone>() != nullptr;
}

void Role::Die() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_DIE);
    IsDie = true;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves != nullptr && saves->playerData().BossDie) {
        EndGame();
        return;
    }
    if (auto* animation = GetComponent<PlayerAnimation>()) animation->PlayDie();
    if (!IsClone()) StartRespawnTransition();
    if (saves != nullptr) saves->playerData().DieCount += 1;
}

void Role::StartRespawnTransition() {
    if (auto* collider = GetComponent<bb::BoxCollider2D>()) collider->SetEnabled(false);
    if (auto* body = GetComponent<bb::RigidBody2D>()) body->SetBodyType(bb::RigidbodyType2D::Static);
    bb::Ref<Role> self(this);
    auto respawn = [self] {
        if (!self) return;
        self->ResetPlayer();
        if (LevelManager* levels = LevelManager::Instance()) levels->ResetLevel();
        if (RenderFeatureManager* effects = RenderFeatureManager::Instance()) effects->StartTransition2();
    };
    RenderFeatureManager* effects = RenderFeatureManager::Instance();
    if (effects != nullptr && effects->StartTransition(respawn)) return;
    // Never leave the character dead and frozen: respawn without the screen transition.
    bb::Log::Warning("The death transition could not start; respawning at once");
    respawn();
}

void Role::EndGame() {
    bb::TweenManager::Of(engine()).DelayedCall(
        kFinishedBlackDelay,
        [] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowFullscreenBlack();
        },
        true);
    seams::StartDialogue(SpeakerGroupKey::Finished, [] {
        if (SceneChangeManager* scenes = SceneChangeManager::Instance()) {
            scenes->StartRoutine(scenes->TransitionToScene(SceneNameText(SceneName::Chapter1),
                                                           SceneNameText(SceneName::Menu),
                                                           bb::LoadSceneMode::Additive));
        }
        if (UIManager* ui = UIManager::Instance()) ui->HideFullscreenBlack();
    });
}

void Role::ResetPlayer() {
    IsDie = false;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves != nullptr) transform().SetLocalPosition(saves->gameData().PlayerPosition);
    if (auto* animation = GetComponent<PlayerAnimation>()) animation->PlayIdel();
    if (auto* movement = GetComponent<PlayerMovement>()) movement->RestartMove();
    if (auto* collider = GetComponent<bb::BoxCollider2D>()) collider->SetEnabled(true);
    if (auto* body = GetComponent<bb::RigidBody2D>()) body->SetBodyType(bb::RigidbodyType2D::Dynamic);
    if (saves != nullptr && !saves->playerData().HasDialogues(SpeakerGroupKey::FirstDie)) {
        seams::StartDialogue(SpeakerGroupKey::FirstDie, nullptr);
    }
    for (Ability* ability : CharacterAbilities::All(object())) {
        if (ability != nullptr) ability->SetStatus(AbilityStatus::Done);
    }
}

void Role::CheckTag(const std::string& tag, bb::SceneObject& target, bool IsClone) {
    if (tag == "Beam" || tag == "ClearProgram" || tag == "ClearProgramLight") {
        Die();
    } else if (tag == "SavePoint") {
        if (IsClone) return;
        if (auto* savePoint = target.GetComponent<SavePoint>()) savePoint->Save();
    } else if (tag == "AbilityGive") {
        if (IsClone) return;
        if (auto* giver = target.GetComponent<AbilityGive>()) giver->LearnAbility(GetComponent<Player>());
    } else if (tag == "ControlButton") {
        if (auto* button = target.GetComponent<ControlButton>()) button->Press(false);
    }
}

void Role::CheckTagExit(const std::string& tag, bb::SceneObject& target, bool /*IsClone*/) {
    if (tag == "ControlButton") {
        if (auto* button = target.GetComponent<ControlButton>()) button->Unpress();
    }
}

void Role::Describe(bb::TypeInfo<Role>& t) {
    t.Field("PlayerWetght", &Role::PlayerWetght).Op("Die", &Role::Die).Op("ResetPlayer", &Role::ResetPlayer);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Role);
