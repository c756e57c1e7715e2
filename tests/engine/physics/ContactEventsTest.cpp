// Trigger and collision events: their sequences, who hears them, the ends that disabling,
// deactivating and destroying deliver, and handlers that change the world.
#include "PhysicsFixture.h"

using namespace bb;
using namespace physicstest;

BB_REGISTER_COMPONENT(physicstest::ContactLog)

namespace {

class ContactEvents : public PhysicsTest {};

// Runs a mover through a static trigger and writes each step as one letter, so the whole life of a
// contact can be checked as a single string.
TEST_F(ContactEvents, TriggerEntersOnceStaysEveryStepAndExitsOnce) {
    Box("zone", {0, 0}, {1, 1}, true);
    SceneObject* mover = Box("mover", {-3, 0});
    Body(mover)->SetVelocity({5, 0});

    std::string sequence; // one letter per step: . nothing, E enter, S stay, X exit
    // At 0.1 units per step the mover gets from -3 to 5, well past x = 1, where the overlap ends.
    for (int step = 0; step < 80; ++step) {
        Steps(1);
        const std::vector<std::string> events = Take();
        if (events.empty()) {
            sequence += '.';
            continue;
        }
        // A step brings one event for each side, and never two kinds for the same pair.
        ASSERT_EQ(events.size(), 2u) << "step " << step;
        // Cuts the part between the dot and the colon: "mover.TriggerEnter:zone" gives
        // "TriggerEnter".
        const std::string kind =
            events[0].substr(events[0].find('.') + 1, events[0].find(':') - events[0].find('.') - 1);
        // Which side hears first is not part of the contract, so both lists are sorted.
        ASSERT_EQ(Sorted(events), Sorted({"mover." + kind + ":zone", "zone." + kind + ":mover"}))
            << "step " << step;
        sequence += kind == "TriggerEnter"  ? 'E'
                    : kind == "TriggerStay" ? 'S'
                    : kind == "TriggerExit" ? 'X'
                                            : '?';
    }
    // Overlap lasts about 2 units at 5 units/s: some 20 steps.
    const auto first = sequence.find('E');
    // The arithmetic below needs real positions, hence ASSERT for both letters.
    ASSERT_NE(first, std::string::npos) << sequence;
    const auto exit = sequence.find('X');
    ASSERT_NE(exit, std::string::npos) << sequence;
    // The first letter that is not a dot must be the E, so no stay or exit comes before it.
    EXPECT_EQ(sequence.find_first_not_of('.'), first) << sequence;
    // From enter to exit there must be a stay in each step, without a gap.
    EXPECT_EQ(sequence.substr(first + 1, exit - first - 1), std::string(exit - first - 1, 'S')) << sequence;
    // The lower bound leaves a few steps of slack for the engine's contact margins.
    EXPECT_GE(exit - first - 1, 17u) << sequence;
    // Only dots may follow the exit, so the pair doesn't flicker at the edge.
    EXPECT_EQ(sequence.find_first_not_of('.', exit + 1), std::string::npos) << sequence;
    EXPECT_EQ(physics->contactPairCount(), 0u);
}

// Unlike triggers, collisions report no stay: the crate lies on the ground for many steps and the
// journal still holds only the two enters.
TEST_F(ContactEvents, CollisionBeginsAndEndsOnBothSidesWithoutStay) {
    SceneObject* ground = Box("ground", {0, 0}, {10, 1});
    SceneObject* crate = Box("crate", {0, 1.5f});
    RigidBody2D* rb = Body(crate);
    rb->SetVelocity({0, -4});
    // The gap of 0.5 closes at 0.08 per step, so the crate lands after about 7 steps and rests for
    // the others.
    Steps(30);
    EXPECT_EQ(Sorted(Take()), Sorted({"crate.CollisionEnter:ground", "ground.CollisionEnter:crate"}));
    // Seen from the crate, the normal points from the ground up towards it.
    const Collision2D& seen = crate->GetComponent<ContactLog>()->lastCollision;
    EXPECT_NEAR(seen.normal.y, 1.0f, 1e-4f);
    // The ground has no body, so the crate's record of the other side holds null.
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.thisRigidbody, rb);
    EXPECT_GE(seen.pointCount, 1);
    // Other side minus own side: 0 - (-4) = 4.
    EXPECT_NEAR(seen.relativeVelocity.y, 4.0f, 1e-3f) << "seen from the crate, the ground comes up at it";
    // Each side gets the normal pointing towards itself, so the ground's is the crate's reversed.
    EXPECT_NEAR(ground->GetComponent<ContactLog>()->lastCollision.normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(Pos(crate).y, 1.0f, 0.05f) << "the crate rests on the ground";

    // Rising 0.12 per step lifts the crate clear of the ground, which ends the contact.
    rb->SetVelocity({0, 6});
    Steps(20);
    EXPECT_EQ(Sorted(Take()), Sorted({"crate.CollisionExit:ground", "ground.CollisionExit:crate"}));
}

// The event goes to the collider's own object and also to the object that holds its body.
TEST_F(ContactEvents, TheBodysObjectHearsContactsOfAChildCollider) {
    SceneObject* player = engine.CreateObject("player");
    player->AddComponent<ContactLog>();
    Body(player);
    SceneObject* feet = Box("feet", {0, 0}, {1, 1}, true);
    feet->SetParent(player);
    Box("coin", {0, 0}, {0.5f, 0.5f}, true);
    Steps(1);
    // Three events for one pair: the coin hears of the feet, the collider it touched, and not of
    // the player as well.
    EXPECT_EQ(Sorted(Take()),
              Sorted({"feet.TriggerEnter:coin", "player.TriggerEnter:coin", "coin.TriggerEnter:feet"}));
    EXPECT_EQ(feet->GetComponent<BoxCollider2D>()->attachedRigidbody(), player->GetComponent<RigidBody2D>());
}

// One way of leaving a contact, together with when its end arrives and who still hears it.
struct EndCase {
    const char* name;
    std::function<void(Engine&, SceneObject*)> act;
    bool endsAtOnce;  // else at the end of the frame
    bool leaverHears; // the side that left still hears its exit
};

class EndEvents : public ContactEvents, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndEvents, LeavingAContactDeliversItsEnd) {
    const EndCase& c = GetParam();
    // The hero spans y from -1 to 0: inside the zone and exactly on the ground's top at -1. That
    // makes one trigger pair and one collision pair, so each case ends both kinds.
    Box("zone", {0, 0}, {2, 2}, true);
    Box("ground", {0, -1.5f}, {4, 1});
    SceneObject* hero = Box("hero", {0, -0.5f});
    Body(hero);
    Steps(2);
    // Drops the enters and stays of the setup so that only the effects of the action remain.
    Take();
    ASSERT_EQ(physics->contactPairCount(), 2u);

    c.act(engine, hero);
    std::vector<std::string> events = Take();
    // Destroy is deferred, so right after the call the journal must be empty and a frame has to
    // pass.
    if (!c.endsAtOnce) {
        EXPECT_TRUE(events.empty());
        Steps(1);
        events = Take();
        // The frame's step still sees the contacts; they end with the destruction at its end.
        std::erase_if(events,
                      [](const std::string& e) { return e.find("TriggerStay") != std::string::npos; });
    }
    // The sides that stay behind hear the end in every case; the leaver's two exits are added only
    // where it can still listen.
    std::vector<std::string> expected = {"zone.TriggerExit:hero", "ground.CollisionExit:hero"};
    if (c.leaverHears) {
        expected.push_back("hero.TriggerExit:zone");
        expected.push_back("hero.CollisionExit:ground");
    }
    EXPECT_EQ(Sorted(events), Sorted(expected));
    // The pairs must be forgotten as well as reported, or a later step could end them a second
    // time.
    EXPECT_EQ(physics->contactPairCount(), 0u);
    Steps(3);
    EXPECT_TRUE(Take().empty()) << "no event after the end";
}

// Disabling or destroying just the collider leaves the object alive to hear its exits.
// Deactivating or destroying the whole object silences it, while the others still hear.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndEvents,
    ::testing::Values(
        EndCase{"DisableCollider",
                [](Engine&, SceneObject* o) { o->GetComponent<BoxCollider2D>()->SetEnabled(false); }, true,
                true},
        EndCase{"Deactivate", [](Engine&, SceneObject* o) { o->SetActive(false); }, true, false},
        EndCase{"Destroy", [](Engine& e, SceneObject* o) { e.Destroy(o); }, false, false},
        EndCase{"DestroyCollider",
                [](Engine& e, SceneObject* o) { e.Destroy(o->GetComponent<BoxCollider2D>()); }, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactEvents, ReenablingAColliderEntersAgain) {
    Box("zone", {0, 0}, {2, 2}, true);
    SceneObject* hero = Box("hero", {0, 0});
    Body(hero);
    Steps(1);
    auto* collider = hero->GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    // Removes the first enters and the exits caused by disabling.
    Take();
    collider->SetEnabled(true);
    Steps(1);
    // A fresh enter and not a stay: disabling really ended the pair.
    EXPECT_EQ(Sorted(Take()), Sorted({"hero.TriggerEnter:zone", "zone.TriggerEnter:hero"}));
}

TEST_F(ContactEvents, AHandlerThatDestroysTheOtherObjectIsSafe) {
    SceneObject* hazard = Box("hazard", {0, 0}, {2, 2}, true);
    SceneObject* hero = Box("hero", {0, 0});
    Body(hero);
    Box("ground", {0, -1}, {4, 1});
    hazard->GetComponent<ContactLog>()->react = [&](const std::string& event, SceneObject& other) {
        // Called while contacts are being delivered. The destruction waits for the end of the
        // frame, so the hero still hears both of its enters in this step.
        if (event == "TriggerEnter") engine.Destroy(&other);
    };
    Steps(1);
    // The hero is gone at the end of the frame: the others hear its exits then, the hero nothing more.
    EXPECT_EQ(Sorted(Take()),
              Sorted({"hazard.TriggerEnter:hero", "hero.TriggerEnter:hazard", "hero.CollisionEnter:ground",
                      "ground.CollisionEnter:hero", "hazard.TriggerExit:hero", "ground.CollisionExit:hero"}));
    // The object, its pairs and its body are all gone after the same frame.
    EXPECT_EQ(engine.Find("hero"), nullptr);
    EXPECT_EQ(physics->contactPairCount(), 0u);
    EXPECT_EQ(physics->bodyCount(), 0u);
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactEvents, AHandlerThatDisablesItsColliderLetsTheOtherSideHearTheEnterFirst) {
    SceneObject* plate = Box("plate", {0, 0}, {2, 2}, true);
    SceneObject* hero = Box("hero", {0, 0});
    Body(hero);
    auto* log = plate->GetComponent<ContactLog>();
    log->react = [plate](const std::string& event, SceneObject&) {
        // Disabling ends the contact at once, in the middle of its own enter. The exits must queue
        // behind the enter that the hero has yet to hear.
        if (event == "TriggerEnter") plate->GetComponent<BoxCollider2D>()->SetEnabled(false);
    };
    Steps(1);
    const std::vector<std::string> events = Take();
    ASSERT_EQ(events.size(), 4u);
    // Only the order of the two pairs of events is fixed, not the order of the sides within each.
    EXPECT_EQ(Sorted({events[0], events[1]}), Sorted({"plate.TriggerEnter:hero", "hero.TriggerEnter:plate"}));
    EXPECT_EQ(Sorted({events[2], events[3]}), Sorted({"plate.TriggerExit:hero", "hero.TriggerExit:plate"}));
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactEvents, AHandlerThatFreezesTheBodyAndTurnsOffItsColliderIsSafe) {
    // What a death does: collider off, body static; later both come back.
    Box("beam", {0, 0}, {2, 2}, true);
    SceneObject* hero = Box("hero", {-2, 0});
    RigidBody2D* rb = Body(hero);
    // The hero's right edge starts at -1.5 and the beam's left edge is at -1, so contact comes
    // after about 5 steps.
    rb->SetVelocity({5, 0});
    hero->GetComponent<ContactLog>()->react = [&](const std::string& event, SceneObject&) {
        if (event != "TriggerEnter") return;
        // Both changes happen inside the handler: the first ends the contact, the second changes
        // the type of a body that is still being reported on.
        hero->GetComponent<BoxCollider2D>()->SetEnabled(false);
        rb->SetBodyType(RigidbodyType2D::Static);
    };
    Steps(20);
    EXPECT_EQ(Sorted(Take()), Sorted({"hero.TriggerEnter:beam", "beam.TriggerEnter:hero",
                                      "hero.TriggerExit:beam", "beam.TriggerExit:hero"}));
    // The body was moving at 5 units/s, so an unchanged place over 5 more steps shows the switch
    // held.
    const Vec2 frozen = Pos(hero);
    Steps(5);
    EXPECT_EQ(Pos(hero), frozen);

    hero->transform().SetPosition({-3, 0, 0});
    // With the handler still set, the second enter would freeze the hero again.
    hero->GetComponent<ContactLog>()->react = nullptr;
    hero->GetComponent<BoxCollider2D>()->SetEnabled(true);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetVelocity({5, 0});
    // 2.5 units in 25 steps brings the hero from -3 to -0.5, inside the beam but not through it:
    // one enter and no exit.
    Steps(25);
    EXPECT_EQ(Count(Take(), "hero.TriggerEnter:beam"), 1);
}

TEST_F(ContactEvents, SwitchingABodyTypeWhileTouchingADynamicBodyDoesNotEndTheContact) {
    SceneObject* a = Box("a", {0, 0}, {2, 2}, true);
    RigidBody2D* rbA = Body(a);
    SceneObject* b = Box("b", {0, 0});
    Body(b);
    Steps(2);
    Take();
    // The other body stays dynamic, so the pair remains live in the world through both switches
    // and must go on as plain stays.
    rbA->SetBodyType(RigidbodyType2D::Static);
    Steps(1);
    EXPECT_EQ(Sorted(Take()), Sorted({"a.TriggerStay:b", "b.TriggerStay:a"}));
    rbA->SetBodyType(RigidbodyType2D::Kinematic);
    Steps(1);
    EXPECT_EQ(Sorted(Take()), Sorted({"a.TriggerStay:b", "b.TriggerStay:a"}));
}

// Two bodies that can't move make no contact of their own, so the pairs of a frozen body have to
// be carried on. This follows them through freezing, releasing and a teleport.
TEST_F(ContactEvents, FreezingABodyNeitherEndsNorRestartsWhatItTouchesUntilItMovesAway) {
    // A character frozen for a conversation: it stands in a trigger and on the ground, both static.
    for (const RigidbodyType2D frozenAs : {RigidbodyType2D::Static, RigidbodyType2D::Kinematic}) {
        SCOPED_TRACE(static_cast<int>(frozenAs));
        SceneObject* zone = Box("zone", {0, 0}, {2, 2}, true);
        SceneObject* ground = Box("ground", {0, -0.5f}, {4, 1});
        // The hero's underside is at -0.02, slightly inside the ground's top at 0, so the
        // collision begins without a fall.
        SceneObject* hero = Box("hero", {0, 0.48f});
        RigidBody2D* rb = Body(hero);
        Steps(2);
        const std::vector<std::string> begun = Take();
        ASSERT_EQ(Count(begun, "hero.CollisionEnter:ground"), 1) << testing::PrintToString(begun);
        // The expected events of an undisturbed step: only the trigger repeats, since collisions
        // have no stay.
        const std::vector<std::string> stays = Sorted({"hero.TriggerStay:zone", "zone.TriggerStay:hero"});

        rb->SetBodyType(frozenAs);
        Steps(1);
        EXPECT_EQ(Sorted(Take()), stays) << "frozen: the trigger goes on, the ground stays touched";
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        Steps(1);
        EXPECT_EQ(Sorted(Take()), stays) << "released: nothing begins again";

        // Moved while frozen (a teleport): what it left ends at the next step, nothing new begins
        // until it can move again.
        rb->SetBodyType(frozenAs);
        // The hero will land inside this zone, yet while frozen it must not enter it.
        Box("far", {10, 0.5f}, {2, 2}, true);
        hero->transform().SetPosition({10, 0.5f, 0});
        Steps(1);
        EXPECT_EQ(Sorted(Take()), Sorted({"hero.TriggerExit:zone", "zone.TriggerExit:hero",
                                          "hero.CollisionExit:ground", "ground.CollisionExit:hero"}));
        // Once dynamic again, the overlap with the new zone counts and its enter arrives with the
        // next step.
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        Steps(1);
        EXPECT_EQ(Sorted(Take()), Sorted({"hero.TriggerEnter:far", "far.TriggerEnter:hero"}));
        // The second round uses the same names and places, so everything from this round must be
        // gone, its exits included.
        for (SceneObject* o : {zone, ground, hero, engine.Find("far")})
            engine.Destroy(o);
        Steps(1);
        Take();
    }
}

TEST_F(ContactEvents, TurningAColliderIntoATriggerEndsTheCollisionAndBeginsATrigger) {
    Box("ground", {0, 0}, {4, 1});
    // The crate's underside at 0.48 overlaps the ground's top at 0.5, so one step is enough to
    // collide.
    SceneObject* crate = Box("crate", {0, 0.98f});
    Body(crate);
    Steps(1);
    EXPECT_EQ(Count(Take(), "crate.CollisionEnter:ground"), 1);
    crate->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // The collision ends inside SetIsTrigger, before any step; the trigger pair needs the next
    // step to begin.
    EXPECT_EQ(Sorted(Take()), Sorted({"crate.CollisionExit:ground", "ground.CollisionExit:crate"}));
    Steps(1);
    EXPECT_EQ(Sorted(Take()), Sorted({"crate.TriggerEnter:ground", "ground.TriggerEnter:crate"}));
}

} // namespace

namespace physicstest {
// Journals its FixedUpdate and Update beside the contacts of its object.
class StageLog : public Component {
    BB_COMPONENT(StageLog)
protected:
    // Writes to the same journal as the contact log, so the order of stages and contacts can be
    // read from one list.
    void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
    void Update() override { Journal().push_back("Update"); }
};
} // namespace physicstest
BB_REGISTER_COMPONENT(physicstest::StageLog)

namespace {

TEST_F(ContactEvents, ContactsArriveAfterTheStepsFixedUpdateAndBeforeUpdate) {
    // With the zone's log off, only the hero's side is written and the expected list has a fixed
    // order.
    Box("zone", {0, 0}, {1, 1}, true)->GetComponent<ContactLog>()->SetEnabled(false);
    SceneObject* hero = Box("hero", {0, 0});
    Body(hero);
    hero->AddComponent<StageLog>();
    engine.Step(0.04); // two fixed steps in one frame
    // Each fixed step delivers its own contacts before the next one starts; Update runs once,
    // after both.
    EXPECT_EQ(Take(), (std::vector<std::string>{"FixedUpdate", "hero.TriggerEnter:zone", "FixedUpdate",
                                                "hero.TriggerStay:zone", "Update"}));
}

} // namespace
