#include "game/player/PlayerMovement.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/PressurePlate.h"
#include "game/minimap/MinimapUI.h"
#include "game/options/GameOptions.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerClone.h"
#include "game/player/Role.h"
#include "game/ui/TouchControls.h"

#include <cmath>
#include <utility>

namespace game {

namespace {
constexpr float kRayLift = 0.01f; // the foot rays start just above the feet
const bb::Vec2 kDown{0, -1};

// While the minimap is shown it owns the keys and the pad: the character neither walks nor jumps.
bool MapOwnsInput() {
    return MinimapUI::Shown();
}
} // namespace

void PlayerMovement::Start() {
    if (!pa) pa = GetComponent<PlayerAnimation>();
    if (!rb) rb = GetComponent<bb::RigidBody2D>();
    if (bb::Platform::IsPhone()) jumpHeight *= 1.12f;
}

void PlayerMovement::Update() {
    LatchJumpInput();
    jumpBufferCounter -= bb::Time::deltaTime();
}

void PlayerMovement::LatchJumpInput() {
    if (MapOwnsInput()) return;
    // Read once a frame and kept for the next physics step: a frame may run no step at all, and
    // a release seen only by the steps of its own frame would then be lost.
    const bool touch = TouchControls::Current().Jump();
    const bool down = bb::Input::GetButtonDown("Jump") || touch;
    if (down) {
        isJumpRequested = true;
        jumpBufferCounter = jumpBufferTime;
        m_pressSinceStep = true;
    }
    if (down && bb::Input::GetButton("Jump")) {
        m_releaseLatched = false; // let go and pressed again within the frame: the press is the latest
    } else if (bb::Input::GetButtonUp("Jump") || touch) {
        m_releaseLatched = true; // a touch press is a tap, let go by the step that sees it
    }
}

void PlayerMovement::FixedUpdate() {
    const bool pressUnseen = std::exchange(m_pressSinceStep, false);
    if (IsStopMove || IsDead()) return;
    PressurePlates();
    // A release counts before the jump test, unless its press is new to this step: a tap shorter
    // than a step still gets one jump test.
    if (m_releaseLatched && !pressUnseen) ReleaseJump();
    PhysicsCheck();
    GroundMovement();
    MidAirMovement();
}

void PlayerMovement::ReleaseJump() {
    isJumpRequested = false;
    m_releaseLatched = false;
    TouchControls::Current().ClearJump();
}

void PlayerMovement::StopMove() {
    IsStopMove = true;
    if (bb::RigidBody2D* body = Body()) body->SetBodyType(bb::RigidbodyType2D::Static);
}

void PlayerMovement::RestartMove() {
    IsStopMove = false;
    if (bb::RigidBody2D* body = Body()) body->SetBodyType(bb::RigidbodyType2D::Dynamic);
}

void PlayerMovement::PressurePlates() {
    Role* role = OwnRole();
    if (role == nullptr) return;
    if (PressurePlate* plate = PressButtonCheck()) {
        JustPressurePlate = plate;
        plate->Pressure(*role);
    } else if (JustPressurePlate) {
        JustPressurePlate->Unpressure(*role);
        JustPressurePlate = nullptr;
    }
}

PressurePlate* PlayerMovement::PressButtonCheck() const {
    const bb::RaycastHit2D left = Raycast({-footOffset, kRayLift}, kDown, groundDistance, trapLayer);
    const bb::RaycastHit2D hit =
        left ? left : Raycast({footOffset, kRayLift}, kDown, groundDistance, trapLayer);
    return hit ? hit.object->GetComponent<PressurePlate>() : nullptr;
}

void PlayerMovement::PhysicsCheck() {
    const bb::RaycastHit2D left = Raycast({-footOffset, kRayLift}, kDown, groundDistance, groundLayer);
    const bb::RaycastHit2D right = Raycast({footOffset, kRayLift}, kDown, groundDistance, groundLayer);
    isOnGround = static_cast<bool>(left) || static_cast<bool>(right);
}

void PlayerMovement::GroundMovement() {
    if (IsDead()) return;
    float x = MapOwnsInput() ? 0 : bb::Input::GetAxis("Horizontal");
    if (x == 0 && !MapOwnsInput()) x = TouchControls::Current().Direction().x;
    xVelocity = x;
    if (bb::RigidBody2D* body = Body())
        body->SetVelocity({x * (isJump ? speedJump : speed), body->velocity().y});
    FilpDirction();
    if (x == 0 && isOnGround) StandIdle();
}

void PlayerMovement::StandIdle() {
    // Only the walk pose is given back: death, the teleport and the clone own the states they play.
    if (pa && pa->IsWalking()) pa->PlayIdel();
}

void PlayerMovement::FilpDirction() {
    if (IsDead() || xVelocity == 0) return;
    const float yaw = xVelocity < 0 ? 180.0f : 0.0f;
    const bb::Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, yaw, e.z});
    if (pa) pa->PlayWalk();
}

void PlayerMovement::MidAirMovement() {
    if (m_clone.Get(engine().structureVersion(), [this] { return GetComponent<PlayerClone>(); })) return;
    bb::RigidBody2D* body = Body();
    if (body == nullptr) return;
    bb::Vec2 v = body->velocity();
    // The infinite-jump assist allows a jump in the air, one per press: it uses the press up.
    const bool airJump = !isOnGround && Options().infiniteJump;
    if (isJumpRequested && (airJump || (isOnGround && !isJump)) && jumpBufferCounter > 0) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_JUMP);
        isJump = true;
        v.y = std::sqrt(jumpHeight * -2 * gravity);
        if (airJump) jumpBufferCounter = 0;
    }
    isJump = !isOnGround;
    v.y += gravity * bb::Time::fixedDeltaTime();
    if (isOnGround && v.y < 0) v.y = -jumpHeight;
    body->SetVelocity(v);
    if (m_releaseLatched) ReleaseJump();
}

bb::RaycastHit2D PlayerMovement::Raycast(bb::Vec2 offset, bb::Vec2 rayDiraction, float length,
                                         bb::LayerMask layer) const {
    return bb::Physics2D::Raycast(transform().position().xy() + offset, rayDiraction, length, layer);
}

bb::RigidBody2D* PlayerMovement::Body() {
    if (!rb) rb = GetComponent<bb::RigidBody2D>();
    return rb.get();
}

Role* PlayerMovement::OwnRole() const {
    return m_role.Get(engine().structureVersion(), [this] { return GetComponent<Role>(); });
}

bool PlayerMovement::IsDead() const {
    const Role* role = OwnRole();
    return role != nullptr && role->IsDie;
}

void PlayerMovement::Describe(bb::TypeInfo<PlayerMovement>& t) {
    t.Field("pa", &PlayerMovement::pa)
        .Field("rb", &PlayerMovement::rb)
        .Field("speed", &PlayerMovement::speed)
        .Field("speedJump", &PlayerMovement::speedJump)
        .Field("footOffset", &PlayerMovement::footOffset)
        .Field("groundDistance", &PlayerMovement::groundDistance)
        .Field("groundLayer", &PlayerMovement::groundLayer)
        .Field("trapLayer", &PlayerMovement::trapLayer)
        .Field("jumpHeight", &PlayerMovement::jumpHeight)
        .Field("gravity", &PlayerMovement::gravity)
        .Field("jumpBufferTime", &PlayerMovement::jumpBufferTime)
        .Op("StopMove", &PlayerMovement::StopMove)
        .Op("RestartMove", &PlayerMovement::RestartMove);
}

} // namespace game

BB_REGISTER_COMPONENT(game::PlayerMovement);
