#include "game/abilities/ScaleAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"
#include "game/abilities/AbilityInput.h"
#include "game/player/Role.h"

namespace game {

namespace {
constexpr float kScaledWeightFactor = 0.5f;
} // namespace

void ScaleAbility::Describe(bb::TypeInfo<ScaleAbility>& t) {
    t.Base<Ability>()
        .Field("scaleMultiplier", &ScaleAbility::scaleMultiplier)
        .Field("scaleOffset", &ScaleAbility::scaleOffset);
}

void ScaleAbility::FirstFrame() {
    Ability::FirstFrame();
    abilityType = kType;
    originalScale = transform().localScale();
    if (const Role* role = GetComponent<Role>()) originalWetght = role->PlayerWetght;
}

void ScaleAbility::SetWeight(float weight) {
    if (Role* role = GetComponent<Role>()) role->PlayerWetght = weight;
}

void ScaleAbility::StartScale() {
    isScaling = true;
    scaleTimer = 0;
    transform().SetLocalScale(originalScale * scaleMultiplier);
    SetWeight(originalWetght * kScaledWeightFactor);
    // Routes wait on these: a plugin put on while grown keeps the character grown.
    bb::Log::Info("Scale: grown");
}

void ScaleAbility::EndScale() {
    isScaling = false;
    transform().SetLocalScale(originalScale);
    SetWeight(originalWetght);
    bb::Log::Info("Scale: back to size");
    cooldownTimer = 0;
    status = AbilityStatus::Done;
}

void ScaleAbility::PlaceRing() {
    if (!circleCountdown) return;
    const bb::Vec3 lift{offset.x, offset.y * transform().localScale().y, offset.z};
    circleCountdown->transform().SetPosition(transform().position() + lift + offset * scaleOffset);
}

void ScaleAbility::EveryFrame() {
    Ability::EveryFrame();
    if (voluntaryStatus == AbilityVoluntaryStatus::Restraining) {
        if (circleCountdown && circleCountdown->object().activeSelf())
            circleCountdown->object().SetActive(false);
        return;
    }
    PlaceRing();
    if (voluntaryStatus == AbilityVoluntaryStatus::Active) {
        if (AbilityInput::ControlPressed()) {
            if (isScaling) {
                EndScale();
            } else {
                StartScale();
            }
        }
        return;
    }
    // A firing only sets Orelusion; the scaling starts below, after a running one (begun in Active
    // mode) has been advanced: that one's end sets Done and so drops the firing.
    AdvanceCooldown();
    if (isScaling) {
        scaleTimer += bb::Time::deltaTime();
        if (scaleTimer >= abilityDuration) EndScale();
    }
    if (status == AbilityStatus::Orelusion && !isScaling) StartScale();
}

} // namespace game

BB_REGISTER_COMPONENT(game::ScaleAbility)
