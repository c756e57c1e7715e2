/*
 * Works out a landing point every frame, shows the ring there, and tries to move the character to
 * it on a key press in Active mode or through Fire otherwise. An attempt is either refused on the
 * spot or handed to the player manager with a callback, and Land then completes it. Both outcomes
 * set Done and flip `back`, so the next attempt goes the other way.
 */
#include "game/abilities/TeleportAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/abilities/AbilityInput.h"
#include "game/audio/AudioManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {
constexpr float kProbeLength = 0.3f;
constexpr float kLift = 0.5f;
constexpr float kScreenMargin = 0.01f;
} // namespace

void TeleportAbility::Describe(bb::TypeInfo<TeleportAbility>& t) {
    t.Base<Ability>()
        .Field("teleportDistance", &TeleportAbility::teleportDistance)
        .Field("obstacleLayers", &TeleportAbility::obstacleLayers)
        .Field("isUpDown", &TeleportAbility::isUpDown)
        .Field("back", &TeleportAbility::back);
}

void TeleportAbility::FirstFrame() {
    Ability::FirstFrame();
    abilityType = kType;
}

void TeleportAbility::EveryFrame() {
    Ability::EveryFrame();
    if (voluntaryStatus == AbilityVoluntaryStatus::Restraining) return;
    // Fire takes no arguments and reads these two members, so they are set before either branch
    // below can start an attempt.
    m_direction = back ? -1 : 1;
    m_target = GetTargetPosition(m_direction);
    if (circleCountdown) circleCountdown->transform().SetPosition(m_target);
    if (voluntaryStatus == AbilityVoluntaryStatus::Active) {
        if (circleCountdown) circleCountdown->totalTime = cooldown;
        if (AbilityInput::ControlPressed()) AttemptTeleport(m_direction, m_target);
    } else {
        AdvanceCooldown();
    }
    // Read last, so a toggle takes effect from the next frame.
    if (AbilityInput::SwitchPressed()) isUpDown = !isUpDown;
}

void TeleportAbility::Fire() {
    AttemptTeleport(m_direction, m_target);
}

bb::Vec3 TeleportAbility::GetTargetPosition(int direction) const {
    const bb::Vec3 unit = isUpDown ? bb::Vec3{0, static_cast<float>(direction), 0}
                                   : bb::Vec3{static_cast<float>(direction), 0, 0};
    // From (2, 1, 0) with direction 1, distance 5 and the horizontal axis this gives (7, 1.5, 0).
    return transform().position() + unit * teleportDistance + bb::Vec3{0, kLift, 0};
}

bb::RaycastHit2D TeleportAbility::Raycast(bb::Vec3 start, int diraction, float length,
                                          bb::LayerMask layer) const {
    const bb::Vec2 along =
        isUpDown ? bb::Vec2{0, static_cast<float>(diraction)} : bb::Vec2{static_cast<float>(diraction), 0};
    return bb::Physics2D::Raycast({start.x, start.y}, along, length, layer);
}

bool TeleportAbility::IsObjectInScreen(bb::Vec3 targetPosition) const {
    const bb::Camera* camera = bb::Camera::main();
    if (camera == nullptr) {
        bb::Log::Warning("TeleportAbility: no main camera to check the landing point against");
        // No camera counts as off screen, so the attempt is refused.
        return false;
    }
    const bb::Vec3 v = camera->WorldToViewportPoint(targetPosition);
    bb::Log::Info("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    const float lo = kScreenMargin, hi = 1 - kScreenMargin;
    // The depth test is needed because a point behind the camera can still have x and y within
    // range. The bounds are strict: x = 0.995 is refused, 0.98 passes.
    return v.x > lo && v.x < hi && v.y > lo && v.y < hi && v.z > 0;
}

void TeleportAbility::AttemptTeleport(int direction, bb::Vec3 targetPosition) {
    PlayerManager* manager = PlayerManager::Instance();
    // The probe starts at the lifted landing point and continues in the direction of travel;
    // whatever lies between the character and that point is not tested.
    const bool blocked = static_cast<bool>(Raycast(targetPosition, direction, kProbeLength, obstacleLayers));
    if (!blocked && IsObjectInScreen(targetPosition)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_TELEPORT);
        if (auto* player = GetComponent<Player>()) player->StopMove();
        // The callback runs after this call has returned, when the component may be gone, so it
        // checks a Ref first. The target is captured by value because m_target is recomputed every
        // frame.
        bb::Ref<TeleportAbility> self(this);
        if (manager != nullptr) {
            manager->BugStart([self, targetPosition] {
                if (self) self->Land(targetPosition);
            });
        }
        // Status and direction stay as they are here; Land changes them once the move is made.
        return;
    }
    if (manager != nullptr) manager->TeleportFail();
    status = AbilityStatus::Done;
    back = !back;
}

void TeleportAbility::Land(bb::Vec3 targetPosition) {
    // Undoes the StopMove made when the jump was granted.
    if (auto* player = GetComponent<Player>()) player->RestartMove();
    transform().SetPosition(targetPosition - offset);
    status = AbilityStatus::Done;
    back = !back;
}

} // namespace game

BB_REGISTER_COMPONENT(game::TeleportAbility)
