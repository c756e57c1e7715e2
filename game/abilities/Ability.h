#pragma once
// Ability: the common base of the three abilities on the player object. It holds the cooldown and
// duration, the firing status and the voluntary status (how it fires: by itself in Passive mode,
// on the ability key in Active mode, never in Restraining mode), and drives the ability's ring.
// Subclasses run FirstFrame() at the start of their Start and EveryFrame() at the start of their
// Update, then their own work. While the character is dead (until its respawn) the per-frame work
// holds: no cooldown runs, nothing fires and the key does nothing.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/abilities/CircleCountdown.h"
#include "game/data/Enums.h"
#include "game/player/AbilityControl.h"

#include <string>

namespace game {

class Ability : public bb::Component, public AbilityControl {
    BB_COMPONENT(Ability)
public:
    float cooldown = 0;
    float abilityDuration = 0;
    AbilityType abilityType = AbilityType::None;
    float cooldownTimer = 0;
    AbilityStatus status = AbilityStatus::Done;
    AbilityVoluntaryStatus voluntaryStatus = AbilityVoluntaryStatus::Passive;
    bb::Ref<CircleCountdown> circleCountdown;
    bb::Vec3 offset{0, 0.5f, 0};

    // Nothing in the base; each ability sets `status` to Done.
    virtual void ResetAbility() {}

    AbilityType GetAbilityType() const { return abilityType; }
    AbilityVoluntaryStatus GetAbilityVoluntaryStatus() const { return voluntaryStatus; }
    void SetAbilityVoluntaryStatus(AbilityVoluntaryStatus s) { voluntaryStatus = s; }

    // What the player manager and the character ask of an ability.
    void SetVoluntaryStatus(AbilityVoluntaryStatus s) override { SetAbilityVoluntaryStatus(s); }
    // Done also empties the cooldown timer, so the next cooldown is a whole one (the respawn's).
    void SetStatus(AbilityStatus s) override;
    void HideCountdown() override;

    // The seconds a countdown shows: 0 when none are left, else the nearest whole number with
    // halves to even (2.5 -> "2", 3.5 -> "4").
    static std::string CountdownText(float cooldown, float cooldownTimer);

    static void Describe(bb::TypeInfo<Ability>& t);

protected:
    void Start() override { FirstFrame(); }
    void Update() override;
    virtual void FirstFrame();
    virtual void EveryFrame();

private:
    bool CharacterIsDead() const;
};

} // namespace game
