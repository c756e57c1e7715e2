#pragma once
// PlayerMovement: runs and jumps a character body. The jump press is buffered every frame; every
// physics step the two foot rays check the ground, the body's velocity is set directly, the
// component's own gravity is added and a standing body is stuck to the ground. The jump button's
// edges are latched each frame and consumed by the next physics step, so none is lost at any
// frame rate. Each step also presses the pressure plate underfoot, and releases the last one
// pressed once no plate is underfoot. The character faces its direction of travel by a yaw of 0 or 180
// degrees, walks while there is horizontal input, and stands idle again once it is on the ground without any.
// With the infinite-jump assist on, each press also jumps in the air. A clone runs with the same
// input but never jumps. StopMove / RestartMove freeze and release the body
// (static / dynamic).

#include "engine/core/Component.h"
#include "engine/core/StructureCache.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

class PlayerAnimation;
class PlayerClone;
class PressurePlate;
class Role;

class PlayerMovement : public bb::Component {
    BB_COMPONENT(PlayerMovement)
public:
    bb::Ref<PlayerAnimation> pa;
    bb::Ref<bb::RigidBody2D> rb;
    // Horizontal speed on the ground and in the air, units/s per unit of input.
    float speed = 0;
    float speedJump = 0;
    bool isOnGround = false;
    bool isJump = false;
    // Each foot ray starts this far left and right of the origin.
    float footOffset = 0;
    float groundDistance = 10;
    bb::LayerMask groundLayer;
    bb::LayerMask trapLayer;
    // The horizontal input of the latest physics step, -1..1.
    float xVelocity = 0;
    float jumpHeight = 2;
    // Units/s^2, added by this component every physics step.
    float gravity = -15;
    float jumpBufferTime = 0.15f;
    // Time left of the current press; counts down every frame and may go negative.
    float jumpBufferCounter = 0;
    bool isJumpRequested = false;
    bool IsStopMove = false;
    // The pressure plate this character pressed in the latest physics step.
    bb::Ref<PressurePlate> JustPressurePlate;

    void StopMove();
    void RestartMove();
    // The pressure plate under the feet (the left foot ray's hit first, against trapLayer), or null.
    PressurePlate* PressButtonCheck() const;
    void PhysicsCheck();
    void GroundMovement();
    void MidAirMovement();
    void FilpDirction();
    // The first hit of a ray from this object's world position plus `offset`; empty for none.
    bb::RaycastHit2D Raycast(bb::Vec2 offset, bb::Vec2 rayDiraction, float length, bb::LayerMask layer) const;

    static void Describe(bb::TypeInfo<PlayerMovement>& t);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void LatchJumpInput();
    // Presses the plate underfoot every step, and releases the last one once none is underfoot.
    void PressurePlates();
    // From the walk pose back to idle (standing on the ground with no horizontal input).
    void StandIdle();
    // Ends the jump request: the button (or the touch jump) was let go.
    void ReleaseJump();
    bb::RigidBody2D* Body();
    Role* OwnRole() const;
    bool IsDead() const;

    // Asked several times every physics step; searched again only after the tree changed.
    bb::StructureCache<Role> m_role;
    bb::StructureCache<PlayerClone> m_clone;
    bool m_pressSinceStep = false; // a press latched since the last physics step
    bool m_releaseLatched = false; // a release latched and not yet applied
};

} // namespace game
