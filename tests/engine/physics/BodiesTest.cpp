// Rigid bodies and colliders against their transforms: write-back, following, freezing by a
// switch to static, scaling, gravity and the manual simulation mode.
#include "PhysicsFixture.h"

using namespace bb;
using namespace physicstest;

namespace {

class Bodies : public PhysicsTest {};

// Covers the whole path of a dynamic body: gravity changes its velocity, the velocity its
// position, and the step copies the position to the transform.
TEST_F(Bodies, ADynamicBodyFallsUnderGravityAndWritesItsPoseBack) {
    physics->SetGravity({0, -10});
    SceneObject* crate = Box("crate", {1, 5});
    RigidBody2D* rb = Body(crate);
    rb->SetGravityScale(2);
    Steps(50); // one second
    // Gravity -10 times scale 2 is -20 units/s², which after one second gives a speed of -20.
    EXPECT_NEAR(rb->velocity().y, -20.0f, 0.01f);
    // Each 0.02 s step adds 0.008 times its number to the fall; over 50 steps that is 0.008 * 1275
    // = 10.2, against 10 in the exact formula.
    EXPECT_NEAR(Pos(crate).y, 5 - 10.2f, 0.1f); // semi-implicit Euler: a step ahead of x = gt^2
    EXPECT_FLOAT_EQ(Pos(crate).x, 1.0f);
    EXPECT_EQ(rb->position(), Pos(crate));
}

TEST_F(Bodies, SwitchingAMovingBodyToStaticFreezesItWhereItIsAndBackLetsItMoveOn) {
    SceneObject* hero = Box("hero", {0, 0});
    RigidBody2D* rb = Body(hero);
    rb->SetVelocity({3, 0});
    Steps(10);
    const Vec2 at = Pos(hero);
    // 3 units/s for 10 steps of 0.02 s.
    EXPECT_NEAR(at.x, 0.6f, 1e-4f);

    rb->SetBodyType(RigidbodyType2D::Static);
    // The switch clears the velocity itself, so the old 3 can't come back later.
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    rb->SetVelocity({5, 5}); // ignored while static
    Steps(10);
    EXPECT_EQ(Pos(hero), at);
    // A static body follows its transform (a respawn moves it).
    hero->transform().SetPosition({-4, 2, 0});
    Steps(1);
    EXPECT_EQ(rb->position(), Vec2(-4, 2));

    rb->SetBodyType(RigidbodyType2D::Dynamic);
    // Neither the speed from before the freeze nor the one set during it survives the switch back.
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    rb->SetVelocity({0, -2});
    Steps(5);
    EXPECT_NEAR(Pos(hero).x, -4.0f, 1e-5f);
    // 2 - 2 * 0.1 s = 1.8 leaves no room for a fall: gravity acts in these tests only where a
    // scale is set.
    EXPECT_NEAR(Pos(hero).y, 1.8f, 1e-4f);
}

TEST_F(Bodies, StaticCollidersAndKinematicBodiesFollowTheirTransform) {
    SceneObject* trigger = Box("trigger", {5, 0}, {1, 1}, true); // no body: static
    SceneObject* platform = Box("platform", {0, -5}, {2, 0.5f});
    RigidBody2D* kinematic = Body(platform, RigidbodyType2D::Kinematic);
    SceneObject* hero = Box("hero", {0, 0});
    Body(hero);
    Steps(1);
    // Nothing overlaps at first, so the enter counted below can come only from the moved
    // transform.
    EXPECT_TRUE(Take().empty());

    // As a tween would: move the transforms between steps.
    trigger->transform().SetPosition({0, 0, 0});
    platform->transform().SetPosition({3, -5, 0});
    Steps(1);
    EXPECT_EQ(Count(Take(), "hero.TriggerEnter:trigger"), 1);
    // The step takes the transform's new place into the body and does not write the old one back
    // over it.
    EXPECT_EQ(kinematic->position(), Vec2(3, -5));
    EXPECT_EQ(Pos(platform), Vec2(3, -5));
    EXPECT_NEAR(trigger->GetComponent<BoxCollider2D>()->boundsCenter().x, 0.0f, 1e-6f);

    // A kinematic body's own velocity moves it, and its transform with it.
    kinematic->SetVelocity({0, 1});
    Steps(10);
    // One unit/s for 0.2 s lifts it from -5 to -4.8, this time from the body to the transform.
    EXPECT_NEAR(Pos(platform).y, -4.8f, 1e-4f);
    EXPECT_EQ(kinematic->velocity(), Vec2(0, 1));
}

TEST_F(Bodies, AKinematicPlatformMovedByItsTransformCarriesWhatStandsOnIt) {
    physics->SetGravity({0, -10});
    SceneObject* platform = Box("platform", {0, 0}, {6, 1});
    Body(platform, RigidbodyType2D::Kinematic);
    // The crate's underside starts at 0.51, just above the platform's top at 0.5, and settles
    // during the 20 steps.
    SceneObject* crate = Box("crate", {0, 1.01f});
    Body(crate)->SetGravityScale(1);
    Steps(20);
    for (int i = 1; i <= 25; ++i) {
        // 0.04 per step amounts to 2 units/s. Friction can pass that on only if the move reaches
        // the solver as a velocity and not as a jump.
        platform->transform().SetPosition({0.04f * i, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(Pos(platform).x, 1.0f, 1e-5f);
    // The platform goes 1 unit; the crate may slip while it picks up speed, so half of that is
    // enough.
    EXPECT_GT(Pos(crate).x, 0.5f) << "friction carried the crate along";
}

TEST_F(Bodies, ACollidersBoxScalesWithItsObjectAndAParent) {
    SceneObject* parent = engine.CreateObject("parent");
    parent->transform().SetLocalScale({2, 2, 1});
    SceneObject* hero = Box("hero", {1, 0}, {1, 2});
    hero->SetParent(parent, false); // now at (2, 0) in the world, scaled by 2
    auto* collider = hero->GetComponent<BoxCollider2D>();
    collider->SetOffset({0.5f, 0});
    Body(hero);
    Steps(1);
    EXPECT_NEAR(collider->boundsSize().x, 2.0f, 1e-4f);
    EXPECT_NEAR(collider->boundsSize().y, 4.0f, 1e-4f);
    // The parent doubles the offset to 1, so the centre lies at 2 + 1 = 3.
    EXPECT_NEAR(collider->boundsCenter().x, 3.0f, 1e-4f); // the offset scales too

    // Growing (the scale ability) in place: a trigger it already touches neither exits nor enters.
    Box("zone", {2.5f, 0}, {0.5f, 0.5f}, true);
    // The zone's enter happens in this step and is thrown away, leaving only what the growth
    // causes.
    Steps(1);
    Take();
    // The world scale becomes 1.5 * 2 = 3, so the 1 by 2 box grows to 3 by 6.
    hero->transform().SetLocalScale({1.5f, 1.5f, 1});
    Steps(1);
    EXPECT_NEAR(collider->boundsSize().x, 3.0f, 1e-4f);
    EXPECT_NEAR(collider->boundsSize().y, 6.0f, 1e-4f);
    const std::vector<std::string> events = Take();
    EXPECT_EQ(Count(events, "hero.TriggerStay:zone"), 1);
    EXPECT_EQ(Count(events, "hero.TriggerExit:zone"), 0);
    // A point that only the grown box covers.
    EXPECT_TRUE(collider->OverlapPoint({4.5f, 2.5f}));
    // The centre is now 2 + 0.5 * 3 = 3.5, so the box spans x from 2 to 5 and y from -3 to 3.
    // Before, it ended at x = 4 and y = 2.
    EXPECT_FALSE(collider->OverlapPoint({5.1f, 0}));
}

TEST_F(Bodies, AMirroredObjectMirrorsTheOffset) {
    SceneObject* hero = Box("hero", {0, 0});
    auto* collider = hero->GetComponent<BoxCollider2D>();
    collider->SetOffset({1, 0});
    // Half a turn about y flips x in the plane, so the offset changes sign while the size stays
    // positive.
    hero->transform().SetEulerAngles({0, 180, 0}); // facing left
    Steps(1);
    EXPECT_NEAR(collider->boundsCenter().x, -1.0f, 1e-4f);
    EXPECT_NEAR(collider->boundsSize().x, 1.0f, 1e-4f);
}

TEST_F(Bodies, InManualModeTheWorldStepsOnlyWhenTheGameSimulates) {
    Box("zone", {1, 0}, {1, 1}, true);
    SceneObject* hero = Box("hero", {0, 0});
    RigidBody2D* rb = Body(hero);
    rb->SetVelocity({10, 0});
    EXPECT_FALSE(physics->Simulate(0.02f)) << "the fixed loop owns the world in the automatic mode";

    physics->SetSimulationMode(SimulationMode2D::Script);
    Steps(10);
    // Ten frames pass, yet neither a move nor an event comes from them.
    EXPECT_EQ(Pos(hero), Vec2(0, 0));
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(physics->Simulate(0)) << "a step must be positive";

    EXPECT_TRUE(Physics2D::Simulate(0.05f));
    // The whole 0.05 s is one step: 10 * 0.05 = 0.5, and its contacts are delivered before the
    // call returns.
    EXPECT_NEAR(Pos(hero).x, 0.5f, 1e-5f);
    EXPECT_EQ(Count(Take(), "hero.TriggerEnter:zone"), 1);

    physics->SetSimulationMode(SimulationMode2D::FixedUpdate);
    Steps(1);
    // The fixed loop takes over again and adds 10 * 0.02 = 0.2.
    EXPECT_NEAR(Pos(hero).x, 0.7f, 1e-5f);
}

TEST_F(Bodies, SimulateFromAContactHandlerIsRefused) {
    physics->SetSimulationMode(SimulationMode2D::Script);
    Box("zone", {0, 0}, {1, 1}, true);
    SceneObject* hero = Box("hero", {0, 0});
    Body(hero);
    // Starts as true so that false proves the handler ran and its call was refused.
    bool nested = true;
    hero->GetComponent<ContactLog>()->react = [&](const std::string&, SceneObject&) {
        nested = physics->Simulate(0.02f);
    };
    EXPECT_TRUE(physics->Simulate(0.02f));
    EXPECT_FALSE(nested);
}

TEST_F(Bodies, AColliderMovesToABodyAddedAboveItAndBackWhenTheBodyGoes) {
    SceneObject* parent = engine.CreateObject("parent");
    SceneObject* child = Box("child", {0, 0});
    child->SetParent(parent);
    auto* collider = child->GetComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    RigidBody2D* rb = Body(parent);
    // Adding the body rebinds colliders that already exist below it, with no step in between.
    EXPECT_EQ(collider->attachedRigidbody(), rb);
    rb->SetVelocity({1, 0});
    Steps(10);
    EXPECT_NEAR(collider->boundsCenter().x, 0.2f, 1e-4f);
    // A disabled body counts as gone: the collider falls back to being static, stays in the
    // simulation, and keeps the place it was carried to.
    rb->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_TRUE(collider->simulated());
    Steps(5);
    EXPECT_NEAR(Pos(child).x, 0.2f, 1e-4f) << "a collider without a body is static";
    EXPECT_EQ(physics->bodyCount(), 0u);
}

TEST_F(Bodies, ACopyOfABodyGetsABodyAndCollidersOfItsOwn) {
    SceneObject* hero = engine.CreateObject("hero");
    RigidBody2D* rb = Body(hero);
    rb->SetVelocity({1, 0});
    SceneObject* feet = Box("feet", {0, 0});
    feet->SetParent(hero);
    SceneObject* clone = engine.Instantiate(*hero, Vec3{0, 5, 0});
    auto* cloneBody = clone->GetComponent<RigidBody2D>();
    auto* cloneFeet = clone->FindChild("feet")->GetComponent<BoxCollider2D>();
    // The clone's body exists as soon as Instantiate returns, and its child collider is bound to
    // it, not to the original's.
    EXPECT_EQ(physics->bodyCount(), 2u);
    EXPECT_EQ(cloneFeet->attachedRigidbody(), cloneBody);
    // The copy takes over the velocity of the moment; from then on the two are independent, as the
    // different directions below show.
    EXPECT_EQ(cloneBody->velocity(), Vec2(1, 0));
    cloneBody->SetVelocity({0, 1});
    Steps(10);
    EXPECT_NEAR(Pos(hero).x, 0.2f, 1e-4f);
    EXPECT_NEAR(Pos(clone).y, 5.2f, 1e-4f);
    EXPECT_NEAR(cloneFeet->boundsCenter().y, 5.2f, 1e-4f);
}

} // namespace
