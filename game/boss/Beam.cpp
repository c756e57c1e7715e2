/*
 * Plays the laser's attacks as tween sequences over one sprite and its collider. An attack first
 * goes through BeginAttack, which fixes the home position, ends stray fades and shows the object
 * with the collider off. Its sequence then fades the sprite, turns the collider on once the beam
 * is bright, and turns it off again when the attack ends. The glow has no state of its own:
 * SetAlpha works it out from the core's alpha and the collider, so both must change through
 * SetAlpha and SetLethal. ResetBeam kills sequences before their last callbacks, so it repeats
 * their cleanup itself.
 */
#include "game/boss/Beam.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/options/GameOptions.h"

namespace game {

namespace {
constexpr float kHiddenAlpha = 0.05f;
constexpr float kGoneAlpha = 0.01f;
constexpr float kWarningAlpha = 0.5f;
constexpr float kFaintWarningAlpha = 0.3f;
constexpr float kSnapSeconds = 0.01f;
constexpr float kBreathScale = 0.86f;
constexpr float kBreathSeconds = 0.86f;
// The glow's share of the core's alpha while lethal.
constexpr float kGlowShare = 0.55f;
// How bright a beam gets with reduced flashing: no full flash, yet well above its warning, and
// with its glow, so the lethal beam still stands apart.
constexpr float kSoftLethalAlpha = 0.8f;

// Read while an attack builds its sequence, so a change of the option shows from the next attack
// on, not in the middle of one.
float LethalAlpha() {
    return Options().reducedFlashing ? kSoftLethalAlpha : 1.0f;
}
} // namespace

void Beam::Start() {
    RecordHomeOnce();
    // An attack may already be under way when Start runs. Hiding the object then would cut that
    // attack off, so an active sequence skips the hiding.
    const bool attacking =
        m_sequenceShow.IsActive() || m_sequenceMoveX.IsActive() || m_sequenceMoveY.IsActive();
    if (!attacking) {
        KillLooseFades();
        m_looseFade = Fade(kHiddenAlpha, kSnapSeconds);
        SetLethal(false);
        object().SetActive(false);
    }
    // A breathing pulse that goes on while the beam is hidden.
    bb::TweenScale(bb::TweenManager::Of(engine()), transform(), transform().localScale() * kBreathScale,
                   kBreathSeconds)
        .SetLoops(-1, bb::LoopType::Yoyo);
}

// The sequences have to be dead before the position is written; a sweep still running would pull
// the beam away from home on its next step.
void Beam::ResetBeam() {
    for (bb::Sequence* sequence : {&m_sequenceShow, &m_sequenceMoveX, &m_sequenceMoveY}) {
        if (sequence->IsActive()) sequence->Kill(false);
        *sequence = {};
    }
    KillLooseFades();
    m_looseFade = Fade(kHiddenAlpha, kSnapSeconds);
    // A reset can come before Start or the first attack. Without this, m_home would still be zero
    // and the beam would jump to the world origin.
    RecordHomeOnce();
    transform().SetPosition(m_home);
    SetLethal(false);
    object().SetActive(false);
}

// With the default times the beam is faint until about 2 s, brightens until 2.5 s, is lethal until
// 4.5 s and has faded by 5 s. Touching it during the brightening or the fade-out does no harm,
// since the collider is on only in between.
float Beam::Show() {
    BeginAttack();
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    // The callbacks run long after this call has returned, so they hold a Ref and test it before
    // they touch the beam.
    bb::Ref<Beam> self(this);
    m_sequenceShow = tweens.CreateSequence()
                         .Append(Fade(kWarningAlpha, kSnapSeconds))
                         .AppendInterval(earlyWarning)
                         .Append(Fade(LethalAlpha(), dofadeTime))
                         .AppendCallback([self] {
                             if (self) self->SetLethal(true);
                         })
                         .AppendInterval(duration)
                         .AppendCallback([self] {
                             // Switched off before the fade-out starts, so the glow goes dark at
                             // once and stays dark while the core fades.
                             if (self) self->SetLethal(false);
                         })
                         .Append(Fade(kGoneAlpha, dofadeTime))
                         .AppendCallback([self] {
                             if (!self) return;
                             self->object().SetActive(false);
                             self->m_sequenceShow = {};
                         })
                         .SetTarget(object().handle());
    return earlyWarning + duration + 2 * dofadeTime;
}

// The member pointer picks the coordinate. The setter reads the position afresh on each step and
// replaces just that coordinate, so the other two keep their current values.
bb::Tween Beam::Sweep(float bb::Vec3::*axis, float to) {
    bb::Transform* t = &transform();
    return bb::TweenManager::Of(engine()).To([t, axis] { return t->position().*axis; },
                                             [t, axis](float value) {
                                                 bb::Vec3 p = t->position();
                                                 p.*axis = value;
                                                 t->SetPosition(p);
                                             },
                                             to, duration);
}

// With the default times the beam turns lethal at about 2.5 s, stands until about 4.5 s and sweeps
// until about 6.5 s. The caller is told 4 s, so whatever it does next overlaps the rest of this
// attack.
float Beam::MoveX(float to) {
    BeginAttack();
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Ref<Beam> self(this);
    bb::Tween sweep = Sweep(&bb::Vec3::x, to);
    m_sequenceMoveX = tweens.CreateSequence()
                          .Append(Fade(kWarningAlpha, kSnapSeconds))
                          .AppendInterval(earlyWarning)
                          .Append(Fade(LethalAlpha(), dofadeTime))
                          .AppendCallback([self] {
                              if (self) self->SetLethal(true);
                          })
                          .AppendInterval(duration)
                          .Append(sweep)
                          .AppendCallback([self] {
                              if (!self) return;
                              self->object().SetActive(false);
                              self->KillLooseFades();
                              // This fade runs outside the sequence, so its handle is kept for the
                              // next attack or reset to end it.
                              self->m_looseFade = self->Fade(kGoneAlpha, self->dofadeTime);
                              self->SetLethal(false);
                              // Without the return, the next sweep would begin where this one
                              // ended.
                              self->transform().SetPosition(self->m_home);
                              self->m_sequenceMoveX = {};
                          })
                          .SetTarget(object().handle());
    return earlyWarning + duration;
}

// There is no standing hold, and the brightening is a 0.01 s snap instead of dofadeTime. With the
// default times the beam is lethal from about 2 s to 4 s, so the returned 4 s falls close to the
// end of the sweep.
float Beam::MoveY(float to) {
    BeginAttack();
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Ref<Beam> self(this);
    bb::Tween sweep = Sweep(&bb::Vec3::y, to);
    m_sequenceMoveY = tweens.CreateSequence()
                          .Append(Fade(kFaintWarningAlpha, kSnapSeconds))
                          .AppendInterval(earlyWarning)
                          .Append(Fade(LethalAlpha(), kSnapSeconds))
                          .AppendCallback([self] {
                              if (self) self->SetLethal(true);
                          })
                          .Append(sweep)
                          .AppendCallback([self] {
                              if (!self) return;
                              self->transform().SetPosition(self->m_home);
                              self->object().SetActive(true);
                              // No fade follows: the core keeps its lethal alpha at home and only
                              // the glow goes dark.
                              self->SetLethal(false);
                              self->m_sequenceMoveY = {};
                          })
                          .SetTarget(object().handle());
    return earlyWarning + duration;
}

// An enabled collider on a hidden object does not count, and neither does one under a hidden
// parent.
bool Beam::lethal() const {
    const bb::BoxCollider2D* collider = Collider();
    return collider != nullptr && collider->enabled() && object().activeInHierarchy();
}

float Beam::alpha() const {
    const bb::SpriteRenderer* sprite = Sprite();
    return sprite != nullptr ? sprite->color.a : 0;
}

bb::SpriteRenderer* Beam::Sprite() const {
    return GetComponent<bb::SpriteRenderer>();
}

bb::BoxCollider2D* Beam::Collider() const {
    return GetComponent<bb::BoxCollider2D>();
}

void Beam::SetLethal(bool lethal) {
    if (bb::BoxCollider2D* collider = Collider()) collider->SetEnabled(lethal);
    // Writing the same alpha back is not idle: SetAlpha looks at the collider, so this is what
    // switches the glow together with it.
    SetAlpha(alpha());
}

void Beam::SetAlpha(float a) {
    if (bb::SpriteRenderer* sprite = Sprite()) sprite->color.a = a;
    // The glow is what tells a lethal beam from its warning at a glance.
    if (glow) {
        const bb::BoxCollider2D* collider = Collider();
        // A core alpha of 1 gives a glow of 0.55, and 0.8 gives 0.44; with the collider off the
        // glow is 0 at any core alpha.
        glow->color.a = collider != nullptr && collider->enabled() ? a * kGlowShare : 0;
    }
}

// Steps through SetAlpha instead of writing the sprite's color, so the glow follows the core
// during the fade.
bb::Tween Beam::Fade(float to, float seconds) {
    bb::Ref<Beam> self(this);
    return bb::TweenManager::Of(engine())
        .To([self] { return self ? self->alpha() : 0.0f; },
            [self](float a) {
                if (self) self->SetAlpha(a);
            },
            to, seconds)
        .SetTarget(object().handle());
}

void Beam::KillLooseFades() {
    if (m_looseFade.IsActive()) m_looseFade.Kill(false);
    m_looseFade = {};
}

// Start, ResetBeam and BeginAttack all call this, as any of them may come first. The first call
// wins, so a position in mid-sweep cannot become home.
void Beam::RecordHomeOnce() {
    if (m_homeSet) return;
    m_home = transform().position();
    m_homeSet = true;
}

void Beam::BeginAttack() {
    RecordHomeOnce();
    KillLooseFades();
    object().SetActive(true);
    SetLethal(false);
}

void Beam::Describe(bb::TypeInfo<Beam>& t) {
    t.Field("earlyWarning", &Beam::earlyWarning)
        .Field("duration", &Beam::duration)
        .Field("dofadeTime", &Beam::dofadeTime)
        .Field("glow", &Beam::glow)
        .Op("ResetBeam", &Beam::ResetBeam);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Beam);
