#include "game/abilities/CloneAbility.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/abilities/AbilityInput.h"
#include "game/abilities/ScaleAbility.h"
#include "game/abilities/TeleportAbility.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerClone.h"
#include "game/player/Role.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kAreaAspect = 4.0f / 3.0f;
constexpr float kProbeLength = 0.1f;
constexpr float kMarkerDrop = 0.22f;
// The physics layer of clones, by its name in the project's layers.
constexpr const char* kCloneLayerName = "Clone";
constexpr const char* kCloneSkin = "FZT";
} // namespace

void CloneAbility::Describe(bb::TypeInfo<CloneAbility>& t) {
    t.Base<Ability>()
        .Field("_playerCloneBug", &CloneAbility::_playerCloneBug)
        .Field("bugDuration", &CloneAbility::bugDuration)
        .Field("obstacleLayers", &CloneAbility::obstacleLayers);
}

bool CloneAbility::OnAClone() const {
    return GetComponent<PlayerClone>() != nullptr;
}

void CloneAbility::FirstFrame() {
    // A clone's copy of this component stays idle; it must not hide the character's ring either.
    if (OnAClone()) return;
    Ability::FirstFrame();
    abilityType = kType;
    UpdateScreenBounds();
}

void CloneAbility::EveryFrame() {
    if (OnAClone()) return;
    Ability::EveryFrame();
    if (voluntaryStatus == AbilityVoluntaryStatus::Restraining) return;
    m_objectX = transform().position().x;
    m_target = GetTargetPosition(m_objectX);
    if (circleCountdown) circleCountdown->transform().SetPosition(m_target + offset);
    if (voluntaryStatus == AbilityVoluntaryStatus::Active) {
        if (circleCountdown) circleCountdown->totalTime = cooldown;
        if (AbilityInput::ControlPressed()) {
            if (!playerClone) {
                AttemptCreateClone(m_objectX, m_target);
            } else {
                DestroyConle();
            }
        }
    } else {
        AdvanceCooldown();
    }
}

void CloneAbility::Fire() {
    AttemptCreateClone(m_objectX, m_target);
}

void CloneAbility::UpdateScreenBounds() {
    const bb::Camera* camera = bb::Camera::main();
    if (camera == nullptr) return;
    // The shape of the view, not of the window (a view that keeps its shape has bars around it).
    const float aspect = camera->aspect();
    const float a = aspect < kAreaAspect ? 1.0f : kAreaAspect / aspect;
    const float depth = camera->nearClipPlane;
    screenLeftEdge = camera->ViewportToWorldPoint({(1 - a) / 2, 0.5f, depth}).x;
    screenRightEdge = camera->ViewportToWorldPoint({(1 + a) / 2, 0.5f, depth}).x;
    screenCenterX = (screenLeftEdge + screenRightEdge) / 2;
    halfScreenWidth = screenRightEdge - screenLeftEdge;
}

bb::Vec3 CloneAbility::GetTargetPosition(float objectX) const {
    return objectX < screenCenterX ? CalculateRightClonePosition() : CalculateLeftClonePosition();
}

bb::Vec3 CloneAbility::CalculateRightClonePosition() const {
    bb::Vec3 p = transform().position();
    p.x = screenCenterX + std::min(p.x - screenLeftEdge, halfScreenWidth);
    return p;
}

bb::Vec3 CloneAbility::CalculateLeftClonePosition() const {
    bb::Vec3 p = transform().position();
    p.x = screenCenterX - std::min(screenRightEdge - p.x, halfScreenWidth);
    return p;
}

void CloneAbility::AttemptCreateClone(float objectX, bb::Vec3 clonePosition) {
    const bool inBounds = (objectX < screenCenterX && clonePosition.x <= screenRightEdge) ||
                          (objectX > screenCenterX && clonePosition.x >= screenLeftEdge);
    if (inBounds) {
        if (Raycast(clonePosition, obstacleLayers)) {
            CreateCloneBug(clonePosition);
        } else {
            CreateClone(clonePosition);
        }
    }
    // Also when nothing could be made (the character exactly at the centre): the attempt is over,
    // and a passive ability must not stay firing without a cooldown until the next respawn.
    status = AbilityStatus::Done;
}

bb::RaycastHit2D CloneAbility::Raycast(bb::Vec3 start, bb::LayerMask layer) const {
    return bb::Physics2D::Raycast({start.x, start.y}, {1, 0}, kProbeLength, layer);
}

bb::SceneObject* CloneAbility::CreateClone(bb::Vec3 position) {
    bb::SceneObject& self = object();
    bb::SceneObject* copy = engine().Instantiate(self, self.parent());
    copy->transform().SetPosition(position);
    copy->transform().SetEulerAngles(transform().eulerAngles());
    PutOnCloneLayer(*copy);
    copy->transform().SetLocalScale({1, 1, 1});
    UnenableComponent(copy->GetComponent<TeleportAbility>());
    UnenableComponent(copy->GetComponent<ScaleAbility>());
    UnenableComponent(copy->GetComponent<Player>());
    copy->AddComponent<PlayerClone>();
    // The character's animation ends are bound to the player manager (the teleport sequence);
    // a clone's must not release the character or run its pending teleport.
    if (auto* skeleton = copy->GetComponent<bb::SkeletonAnimation>()) skeleton->onComplete.clear();
    if (auto* animation = copy->GetComponent<PlayerAnimation>()) {
        animation->SetSkin(kCloneSkin);
        animation->PlayBug();
    }
    // The copy is of the living character, whatever state the character is in now (a dying one has
    // its collider off and its body frozen): otherwise the clone drops through the floor.
    Role::SetBodyAlive(*copy, true);
    if (voluntaryStatus != AbilityVoluntaryStatus::Active) {
        engine().Destroy(copy, abilityDuration);
    } else {
        playerClone = bb::Ref<bb::SceneObject>(copy);
    }
    return copy;
}

void CloneAbility::PutOnCloneLayer(bb::SceneObject& copy) {
    const int layer = bb::LayerMask::NameToLayer(kCloneLayerName);
    if (layer < 0) {
        bb::Log::Error("CloneAbility: no layer named \"{}\"; the clone keeps the character's layer",
                       kCloneLayerName);
        return;
    }
    copy.SetLayer(layer);
}

void CloneAbility::CreateCloneBug(bb::Vec3 position) {
    if (!_playerCloneBug) return;
    bb::SceneObject* marker = engine().Instantiate(_playerCloneBug->object(), object().parent());
    marker->transform().SetPosition({position.x, position.y - kMarkerDrop, position.z});
    marker->transform().SetEulerAngles(transform().eulerAngles());
    marker->SetActive(true);
    engine().Destroy(marker, bugDuration);
}

void CloneAbility::DestroyConle() {
    if (!playerClone) return;
    engine().Destroy(playerClone.get());
    playerClone = {};
}

void CloneAbility::UnenableComponent(bb::Component* component) {
    if (component != nullptr) component->object().RemoveComponent(component);
}

} // namespace game

BB_REGISTER_COMPONENT(game::CloneAbility)
