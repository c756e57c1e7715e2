#pragma once
// Ability: the common base of the three abilities on the player object. It holds the cooldown and
// duration, the firing status and the voluntary status (how it fires: by itself in Passive mode,
// on the ability key in Active mode, never in Restraining mode), and drives the ability's ring.
// Subclasses run FirstFrame() at the start of their Start and EveryFrame() at the start of their
// Update, then their own work; in Passive mode that work calls AdvanceCooldown(), the one cooldown
// tick, which fires the ability (Fire()) when the cooldown has elapsed. While the character is dead
// (until its respawn) the per-frame work holds: no cooldown runs, nothing fires and the key does
// nothing.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/abilities/CircleCountdown.h"
#include "game/data/Enums.h"

#include <string>

namespace game {

class Ability : public bb::Component {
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

    // Sets the firing state for the player manager and the respawn. Done also empties the cooldown
    // timer, so the next cooldown is a whole one (the respawn's).
    void SetStatus(AbilityStatus s);
    // Deactivates the object of the ring (an ability taken away).
    void HideCountdown();

    // The seconds a countdown shows: 0 when none are left, else the nearest whole number with
    // halves to even (2.5 -> "2", 3.5 -> "4").
    static std::string CountdownText(float cooldown, float cooldownTimer);

    static void Describe(bb::TypeInfo<Ability>& t);

protected:
    void Start() override { FirstFrame(); }
    void Update() override;
    virtual void FirstFrame();
    virtual void EveryFrame();
    // Passive mode: while counting down, advances `cooldownTimer` by the frame time; once it reaches
    // `cooldown`: Orelusion, Fire(), and the timer starts again from 0.
    void AdvanceCooldown();
    // What the ability does when its cooldown has elapsed; nothing in the base.
    virtual void Fire() {}

private:
    bool CharacterIsDead() const;
};

} // namespace game
