#pragma once
// Beam: one laser of the boss, a sprite with a box collider on an object tagged "Beam" (the contact
// table kills a character touching it while the collider is on). Every attack shows it faint as a
// warning, brightens it, makes it lethal, then either holds it in place (Show) or sweeps it to a
// world coordinate (MoveX, MoveY). Each attack returns the seconds its caller should wait. With
// the reduced flashing option the brightening stops short of full alpha; the timings stay.
//
// Home: the world position the beam had on its first frame. A reset puts the beam back there and
// keeps that home, so a sweep cut short (the player killed mid-sweep, a phase change) never moves
// where the next sweeps start and end.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace bb {
class BoxCollider2D;
}

namespace game {

class Beam : public bb::Component {
    BB_COMPONENT(Beam)
public:
    // Seconds of the faint warning before the beam brightens.
    float earlyWarning = 2;
    // Seconds lethal in place (Show), standing before a sideways sweep (MoveX), and of every sweep.
    float duration = 2;
    // Seconds of the brightening (Show, MoveX) and of the fade-out (Show, after MoveX).
    float dofadeTime = 0.5f;
    // Look only: a wider soft sprite behind the core, lit while the beam is lethal.
    bb::Ref<bb::SpriteRenderer> glow;

    // A standing attack: warning, lethal for `duration`, fade-out, hidden. Returns
    // earlyWarning + duration + 2 * dofadeTime (5 s with the defaults).
    float Show();
    // Warning, lethal in place for `duration`, then a sweep to world x `to` over `duration`; then
    // hidden at home. Returns earlyWarning + duration (4 s): the sweep is still going on then.
    float MoveX(float to);
    // A fainter warning, then lethal at once while sweeping to world y `to`; then shown, harmless,
    // at home until the next reset. Returns earlyWarning + duration (4 s).
    float MoveY(float to);
    // Stops any attack where it is (no end step runs) and hides the beam, harmless, at home.
    void ResetBeam();

    bb::Vec3 originalPosition() const { return m_home; }
    bool lethal() const;
    float alpha() const;

    static void Describe(bb::TypeInfo<Beam>& t);

protected:
    void Start() override;

private:
    bb::SpriteRenderer* Sprite() const;
    bb::BoxCollider2D* Collider() const;
    void SetLethal(bool lethal);
    void SetAlpha(float a);
    bb::Tween Fade(float to, float seconds);
    // The beam's world position along one axis (&Vec3::x or &Vec3::y) to `to` over `duration`.
    bb::Tween Sweep(float bb::Vec3::*axis, float to);
    // Ends the stand-alone fades, so that none of them writes over the next attack's look.
    void KillLooseFades();
    void RecordHomeOnce();
    // Shows the object, harmless, for the start of an attack.
    void BeginAttack();

    bb::Vec3 m_home{};
    bool m_homeSet = false;
    bb::Sequence m_sequenceShow;
    bb::Sequence m_sequenceMoveX;
    bb::Sequence m_sequenceMoveY;
    bb::Tween m_looseFade; // a fade started outside the sequences
};

} // namespace game
