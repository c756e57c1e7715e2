/*
 * Turns a touch on a tagged object into a death or a call on that object's receiver, and carries a
 * death through to the respawn or the ending. CheckTag and CheckTagExit look the tag up in one
 * constant table whose reactions are plain functions taking the role, the row and the target. Die
 * raises IsDie and then branches: with the boss defeated it goes to EndGame, otherwise the
 * player's body is frozen and ResetPlayer runs from the transition's callback. Objects whose row
 * asks for it stay in m_held between enter and exit, so a character that is disabled or destroyed
 * can still run their exit reaction.
 */
#include "game/player/Role.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/tween/TweenManager.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/audio/AudioManager.h"
#include "game/boss/BossManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/level/LevelManager.h"
#include "game/look/LookEffects.h"
#include "game/mechanisms/ProhibitedAuthority.h"
#include "game/options/GameOptions.h"
#include "game/options/SpeedrunTimer.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/ContactReceiver.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerMovement.h"
#include "game/scene/SceneChangeManager.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace game {

namespace {
constexpr float kFinishedBlackDelay = 0.1f;

// Without a dialogue manager the callback is dropped, not run.
void StartDialogue(SpeakerGroupKey key, std::function<void()> callback) {
    if (DialogueManager* dialogue = DialogueManager::Instance())
        dialogue->StartDialogue(key, std::move(callback));
}

// ---- the contact table -------------------------------------------------------------------------

// Whose touch a row's entry reacts to. Exits are not filtered: a clone's is reported as the player's.
enum class Enters { Player, PlayerAndClone };

struct ContactRow;
// What a row does when `role` touches, or stops touching, `target` (an object tagged row.tag).
using Reaction = void (*)(Role& role, const ContactRow& row, bb::SceneObject& target);

// Whether a character that goes away while touching the object leaves it (runs onExit).
enum class OnRemoval { Nothing, Leave };

struct ContactRow {
    // Serves twice: as the key RowOf compares, and as the type name ReceiverOf searches for among
    // the target's components.
    std::string_view tag;
    Enters enters;
    Reaction onEnter;
    Reaction onExit; // nullptr: leaving does nothing
    OnRemoval onRemoval = OnRemoval::Nothing;
};

// The invincibility assist: hazards and beams do not kill (so no death is counted), until the boss
// is defeated: a death then ends the game, and the ending must stay reachable.
bool Spared() {
    if (!Options().invincible) return false;
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    // With no save manager the boss counts as undefeated, so the assist still spares the
    // character.
    return saves == nullptr || !saves->playerData().BossDie;
}

void Kill(Role& role, const ContactRow& /*row*/, bb::SceneObject& /*target*/) {
    if (Spared()) return;
    role.Die();
}

// The player's death on a beam also starts the fight over; a clone's does not.
void KillOnBeam(Role& role, const ContactRow& row, bb::SceneObject& target) {
    // Kill makes this test too but does not report its outcome; without testing here, a spared
    // player would still reset the boss and the diamond.
    if (Spared()) return;
    Kill(role, row, target);
    if (role.IsClone()) return;
    if (BossManager* boss = BossManager::Instance()) {
        boss->ResetBoss();
        boss->ResetDiamond();
    }
}

// The component of `target` whose type the row's tag names, if it receives contacts. An object
// without it is ignored.
ContactReceiver* ReceiverOf(const ContactRow& row, bb::SceneObject& target) {
    for (const auto& component : target.components()) {
        if (!component->type().IsA(row.tag)) continue;
        // A component that matches the name but is no ContactReceiver is passed over and the
        // search goes on; the first one that is both wins.
        if (auto* receiver = dynamic_cast<ContactReceiver*>(component.get())) return receiver;
    }
    return nullptr;
}

void Enter(Role& role, const ContactRow& row, bb::SceneObject& target) {
    if (ContactReceiver* receiver = ReceiverOf(row, target)) receiver->OnRoleEnter(role);
}

void Leave(Role& role, const ContactRow& row, bb::SceneObject& target) {
    if (ContactReceiver* receiver = ReceiverOf(row, target)) receiver->OnRoleExit(role);
}

// Tags are compared exactly; any other tag does nothing.
constexpr ContactRow kContacts[] = {
    {"Beam", Enters::PlayerAndClone, KillOnBeam, nullptr},
    {"AbilityGive", Enters::Player, Enter, nullptr},
    {"ControlButton", Enters::PlayerAndClone, Enter, Leave, OnRemoval::Leave},
    {"ProhibitedAuthority", Enters::PlayerAndClone, Enter, nullptr},
    {"BugLog", Enters::Player, Enter, nullptr},
    {"SavePoint", Enters::Player, Enter, nullptr},
    {"ClearProgram", Enters::PlayerAndClone, Kill, nullptr},
    {"ProhibitedArea", Enters::PlayerAndClone, Enter, nullptr},
    {"ClearProgramLight", Enters::PlayerAndClone, Kill, nullptr},
    {"BossDoor", Enters::Player, Enter, nullptr},
    {"Diamond", Enters::Player, Enter, nullptr},
    {"EnterBossRoom", Enters::Player, Enter, nullptr},
    {"TeleportPoint", Enters::Player, Enter, Leave},
    {"AbilityPlugin", Enters::Player, Enter, nullptr},
};

const ContactRow* RowOf(std::string_view tag) {
    for (const ContactRow& row : kContacts) {
        if (row.tag == tag) return &row;
    }
    return nullptr;
}
} // namespace

bool Role::IsClone() const {
    return GetComponent<PlayerClone>() != nullptr;
}

ProhibitedAuthority* Role::prohibitedAuthority() const {
    return m_prohibitedAuthority.get();
}

void Role::SetProhibitedAuthority(ProhibitedAuthority* token) {
    m_prohibitedAuthority = token;
}

void Role::Die() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_DIE);
    IsDie = true;
    if (ProhibitedAuthority* token = prohibitedAuthority()) token->Used(this);
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves != nullptr && saves->playerData().BossDie) {
        // Returns before the animation, the respawn and the death count. The clone test comes
        // later, so a clone's death ends the game here as well.
        EndGame();
        return;
    }
    if (auto* animation = GetComponent<PlayerAnimation>()) animation->PlayDie();
    if (!IsClone()) {
        LookEffects::Death(object());
        // If the transition cannot start, ResetPlayer has already run when this returns, so code
        // below must not rely on IsDie still being true.
        StartRespawnTransition();
    }
    // Saturates: a save edited to the largest count must not overflow on the next death.
    if (saves != nullptr && saves->playerData().DieCount < std::numeric_limits<int>::max())
        saves->playerData().DieCount += 1;
}

void Role::SetBodyAlive(bb::SceneObject& body, bool alive) {
    if (auto* collider = body.GetComponent<bb::BoxCollider2D>()) collider->SetEnabled(alive);
    if (auto* rigidBody = body.GetComponent<bb::RigidBody2D>()) {
        rigidBody->SetBodyType(alive ? bb::RigidbodyType2D::Dynamic : bb::RigidbodyType2D::Static);
    }
}

void Role::StartRespawnTransition() {
    SetBodyAlive(object(), false);
    // The callback may run long after this call, so it holds a Ref and tests it; if the character
    // is gone by then, the level reset and the second transition are skipped too.
    bb::Ref<Role> self(this);
    auto respawn = [self] {
        if (!self) return;
        self->ResetPlayer();
        if (LevelManager* levels = LevelManager::Instance()) levels->ResetLevel();
        if (RenderFeatureManager* effects = RenderFeatureManager::Instance()) effects->StartTransition2();
    };
    RenderFeatureManager* effects = RenderFeatureManager::Instance();
    // False is taken to mean that the callback will not be run, which is why it is called directly
    // below.
    if (effects != nullptr && effects->StartTransition(respawn)) return;
    // Never leave the character dead and frozen: respawn without the screen transition.
    bb::Log::Warning("The death transition could not start; respawning at once");
    respawn();
}

void Role::EndGame() {
    SpeedrunTimer::FinishRun();
    // The delay runs alongside the dialogue started below. Both callbacks capture nothing and look
    // their managers up when they run, so neither depends on this role still existing.
    bb::TweenManager::Of(engine()).DelayedCall(
        kFinishedBlackDelay,
        [] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowFullscreenBlack();
        },
        true);
    StartDialogue(SpeakerGroupKey::Finished, [] {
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
    // After the player's death the collider is still off at this point, so the body is moved
    // before it can touch anything again. The position is local to the parent object.
    if (saves != nullptr) transform().SetLocalPosition(saves->gameData().PlayerPosition);
    if (auto* animation = GetComponent<PlayerAnimation>()) animation->PlayIdel();
    // SetBodyAlive makes the body dynamic but leaves IsStopMove alone; if that flag stayed set,
    // PlayerMovement::FixedUpdate would keep returning early and the respawned character could not
    // walk.
    if (auto* movement = GetComponent<PlayerMovement>()) movement->RestartMove();
    SetBodyAlive(object(), true);
    if (saves != nullptr && !saves->playerData().HasDialogues(SpeakerGroupKey::FirstDie)) {
        StartDialogue(SpeakerGroupKey::FirstDie, nullptr);
    }
    for (Ability* ability : CharacterAbilities::All(object())) {
        if (ability != nullptr) ability->SetStatus(AbilityStatus::Done);
    }
}

// The parameter hides the method IsClone() in this body, so the filter below goes by what the
// caller passes.
void Role::CheckTag(const std::string& tag, bb::SceneObject& target, bool IsClone) {
    const ContactRow* row = RowOf(tag);
    if (row == nullptr || row->onEnter == nullptr) return;
    if (IsClone && row->enters == Enters::Player) return;
    // Only rows marked Leave are remembered: a ControlButton is, while a TeleportPoint is not, so
    // a character that goes away on a TeleportPoint does not run its exit reaction. A repeated
    // enter on the same object adds no second entry, which keeps the release to one exit call.
    if (row->onRemoval == OnRemoval::Leave) {
        const bb::Ref<bb::SceneObject> held(&target);
        const bool known =
            std::any_of(m_held.begin(), m_held.end(), [&](const Held& h) { return h.target == held; });
        // Stores the row's tag, a view of a string literal, and not the parameter, whose string
        // may be gone by the time the entry is read.
        if (!known) m_held.push_back({row->tag, held});
    }
    // Runs after the entry is stored, so if the reaction itself disables the character,
    // ReleaseHeld already finds the object.
    row->onEnter(*this, *row, target);
}

void Role::CheckTagExit(const std::string& tag, bb::SceneObject& target, bool /*IsClone*/) {
    const ContactRow* row = RowOf(tag);
    if (row == nullptr) return;
    const bb::Ref<bb::SceneObject> left(&target);
    // Forgotten before the exit reaction runs; otherwise a reaction that disables the character
    // would make ReleaseHeld run the same exit again.
    std::erase_if(m_held, [&](const Held& h) { return h.target == left; });
    if (row->onExit != nullptr) row->onExit(*this, *row, target);
}

void Role::OnDisable() {
    ReleaseHeld();
}

void Role::OnDestroy() {
    ReleaseHeld();
}

void Role::ReleaseHeld() {
    // Emptying m_held first means that OnDestroy after OnDisable finds nothing left to release,
    // and that a reaction which changes m_held cannot disturb the loop. Targets that no longer
    // exist are skipped.
    std::vector<Held> held;
    held.swap(m_held);
    for (const Held& h : held) {
        const ContactRow* row = RowOf(h.tag);
        if (row != nullptr && row->onExit != nullptr && h.target) row->onExit(*this, *row, *h.target);
    }
}

void Role::Describe(bb::TypeInfo<Role>& t) {
    t.Field("PlayerWetght", &Role::PlayerWetght).Op("Die", &Role::Die).Op("ResetPlayer", &Role::ResetPlayer);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Role);
