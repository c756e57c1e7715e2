/*
 * Checks the order in which the engine calls component hooks, and how objects are found, destroyed
 * and placed in the world. The lifecycle tests add Recorder components, which write "label.Hook"
 * into one shared journal; a test steps the engine, takes the journal and compares the lines.
 * Taking also empties it, so each check sees only what happened since the last one. The transform
 * tests at the end run no frames: they change positions and parents and read the result directly.
 */
#include "HookRecorder.h"
#include "engine/core/Engine.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace bb;
using coretest::Journal;
using coretest::Recorder;

// These types are defined in the shared header, but their registration stands here alone;
// HookPassTest.cpp uses Recorder without registering it again.
BB_REGISTER_COMPONENT(coretest::Recorder)
BB_REGISTER_COMPONENT(coretest::EarlyRecorder)
BB_REGISTER_COMPONENT(coretest::Spawner)

namespace {

// Fixture with a fresh engine for each test, while the journal is a static that all tests in the
// program share.
class Lifecycle : public ::testing::Test {
protected:
    // The engine of the previous test writes OnDisable and OnDestroy lines while it is torn down,
    // after that test's last check, so the journal has to be emptied here.
    void SetUp() override { Journal().clear(); }
    // A frame long enough for exactly one fixed step.
    void Frame() { engine.Step(0.02); }
    // The label is set only after AddComponent returns. On an active object Awake and OnEnable are
    // therefore journalled as "r."; on an inactive one they come later and carry the given label.
    Recorder* Add(SceneObject* o, const std::string& label) {
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
    Engine engine;
};

TEST_F(Lifecycle, AwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
    SceneObject* o = engine.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    // Awake ran with the default label, before the test could set another.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    r->label = "a";
    Frame();
    // FixedUpdate comes before Update in a frame, and Start comes before both. Start is missing
    // from the second frame because it runs once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsGetNoHooksUntilActivated) {
    SceneObject* o = engine.CreateObject("o");
    o->SetActive(false);
    Add(o, "a");
    Frame();
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    // SetActive calls Awake and OnEnable itself, before it returns; only Start waits for the next
    // frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take().front(), "a.Start");
}

TEST_F(Lifecycle, ComponentsLeftWaitingOnInactiveObjectsStartInCreationOrderOnceActive) {
    SceneObject* first = engine.CreateObject("first");
    SceneObject* second = engine.CreateObject("second");
    first->SetActive(false);
    second->SetActive(false);
    Add(first, "a");
    Add(second, "b");
    // Idle frames in between: a component that cannot start yet must stay on the waiting list and
    // not be dropped by a pass that skips it.
    for (int i = 0; i < 5; ++i)
        Frame();
    SceneObject* third = engine.CreateObject("third");
    Add(third, "c");
    // Activated in the reverse of creation order, so the expected a, b, c shows that creation
    // decides and not activation.
    second->SetActive(true);
    first->SetActive(true);
    // Drops the Awake and OnEnable lines, so that the frame's journal begins with the Start calls.
    Take();
    Frame();
    const std::vector<std::string> frame = Take();
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 3),
              (std::vector<std::string>{"a.Start", "b.Start", "c.Start"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeOnce) {
    SceneObject* parent = engine.CreateObject("parent");
    SceneObject* child = engine.CreateObject("child");
    child->SetParent(parent);
    Add(parent, "p");
    Add(child, "c");
    Frame();
    Take();
    child->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    // The child is already disabled, so only the parent gets OnDisable; a second "c.OnDisable"
    // would break the pairing with OnEnable.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable"}));
    child->SetActive(true); // still inside an inactive parent
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag was set again while the parent was off, so both come back here, parent
    // first.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesAndStart) {
    SceneObject* o = engine.CreateObject("o");
    Recorder* r = Add(o, "a");
    // Disabled before its first frame, so Start is still owed and runs in the first frame after
    // enabling, not in the skipped one.
    r->SetEnabled(false);
    Take();
    Frame();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                                "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameAndRefsReadNone) {
    SceneObject* o = engine.CreateObject("o");
    SceneObject* child = engine.CreateObject("child");
    child->SetParent(o);
    Add(o, "a");
    Add(child, "c");
    // One reference each to the destroyed object, its child and the child's component: all three
    // must read as empty once the frame has ended.
    Ref<SceneObject> ref(o), childRef(child);
    Ref<Recorder> comp(child->GetComponent<Recorder>());
    Frame();
    Take();
    engine.Destroy(o);
    EXPECT_TRUE(ref); // still there until the frame ends
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(comp);
    const auto journal = Take();
    // The frame's ordinary updates come first, since both objects still take part in it. The last
    // four lines are the teardown: parent before child, with OnDisable directly followed by
    // OnDestroy for each.
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    Ref<SceneObject> ref(engine.CreateObject("o"));
    // Frames are 0.02 s long, so 0.04 s have passed after two and 0.06 s after three; the object
    // goes in the third.
    engine.Destroy(ref.get(), 0.05f);
    Frame();
    Frame();
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, RemovingOneComponentKeepsTheOthers) {
    SceneObject* o = engine.CreateObject("o");
    Recorder* a = Add(o, "a");
    Add(o, "b");
    Frame();
    Take();
    Ref<Recorder> ra(a);
    o->RemoveComponent(a);
    Frame();
    EXPECT_FALSE(ra);
    ASSERT_EQ(o->components().size(), 1u);
    const auto journal = Take();
    // Removal is put off to the end of the frame as well, so OnDestroy is the last line, after the
    // updates of "b".
    EXPECT_EQ(journal.back(), "a.OnDestroy");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 1);
}

TEST_F(Lifecycle, TypeOrderBeatsCreationOrder) {
    SceneObject* o = engine.CreateObject("o");
    Add(o, "late");
    // Added second but registered with order -100, so it has to overtake the component created
    // before it.
    auto* early = o->AddComponent<coretest::EarlyRecorder>();
    early->label = "early";
    Take();
    Frame();
    const auto j = Take();
    // A line that is not in the journal gets the position j.size(), so a missing "early" line
    // fails the comparison.
    auto pos = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(pos("early.Start"), pos("late.Start"));
    EXPECT_LT(pos("early.Update"), pos("late.Update"));
    EXPECT_LT(pos("early.FixedUpdate"), pos("late.FixedUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    SceneObject* o = engine.CreateObject("o");
    o->AddComponent<coretest::Spawner>();
    // Passes over the hooks do not pick up a component added in the middle of them: "spawned" gets
    // neither Start nor Update until the next frame.
    Frame(); // the spawner adds "spawned" during this Update
    auto j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "spawned.Update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "spawned.Start"), 0);
    Frame();
    j = Take();
    ASSERT_EQ(std::count(j.begin(), j.end(), "spawned.Start"), 1);
    EXPECT_LT(std::find(j.begin(), j.end(), "spawned.Start"),
              std::find(j.begin(), j.end(), "spawned.Update"));
}

TEST_F(Lifecycle, FindSeesOnlyActiveObjectsAndWalksPaths) {
    SceneObject* root = engine.CreateObject("Root");
    SceneObject* child = engine.CreateObject("Child");
    child->SetParent(root);
    EXPECT_EQ(engine.Find("Root"), root);
    EXPECT_EQ(engine.Find("Root/Child"), child);
    // A name without a slash also finds an object that is not a root.
    EXPECT_EQ(engine.Find("Child"), child);
    root->SetActive(false);
    EXPECT_EQ(engine.Find("Root"), nullptr);
    // The child's own flag is still on; the inactive parent alone hides it from Find.
    EXPECT_EQ(engine.Find("Child"), nullptr);
    // Names are compared interned: a new name is found, an old one no more, an unknown one never.
    root->SetActive(true);
    // Joined at run time, so the new name does not share its storage with the literal used in the
    // search below.
    root->SetName(std::string("Re") + "named");
    EXPECT_EQ(engine.Find("Renamed"), root);
    EXPECT_EQ(engine.Find("Root"), nullptr);
    EXPECT_EQ(engine.Find("Renamed/Child"), child);
    EXPECT_EQ(engine.Find("No object was ever called this"), nullptr);
    child->SetTag("Player");
    EXPECT_TRUE(child->CompareTag(Name("Player")));
    EXPECT_TRUE(child->CompareTag("Player"));
    EXPECT_FALSE(child->CompareTag(Name("Untagged")));
}

TEST_F(Lifecycle, ComponentLookupsOnChildrenAndParents) {
    SceneObject* root = engine.CreateObject("Root");
    SceneObject* child = engine.CreateObject("Child");
    child->SetParent(root);
    Recorder* r = Add(child, "c");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The search towards the parents begins at the object itself, whereas GetComponent on the root
    // looks at the root only and finds nothing.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes inactive objects, which the search leaves out by default.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
}

TEST_F(Lifecycle, QuitRunsOnApplicationQuitOnceThenTeardownDestroys) {
    {
        Engine local;
        SceneObject* o = local.CreateObject("o");
        o->AddComponent<Recorder>()->label = "q";
        Take();
        // Quit calls OnApplicationQuit even though no frame has run and the component has not
        // started. The second call adds nothing, and OnDisable and OnDestroy come only when the
        // engine leaves the block.
        local.Quit();
        local.Quit();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"q.OnApplicationQuit", "q.OnDisable", "q.OnDestroy"}));
}

TEST(Transform, WorldConversionsThroughAMirroredParent) {
    Engine engine;
    SceneObject* parent = engine.CreateObject("parent");
    SceneObject* child = engine.CreateObject("child");
    child->SetParent(parent);
    parent->transform().SetLocalPosition({10, 5, 0});
    parent->transform().SetLocalEulerAngles({0, 180, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 1, 0});
    // Scaling turns (1, 1) into (2, 2), the half turn about y makes that (-2, 2), and the parent's
    // position (10, 5) brings it to (8, 7).
    const Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 8, 1e-4); // mirrored: +x points left
    EXPECT_NEAR(world.y, 7, 1e-4);
    const Vec3 back = parent->transform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    // Re-parenting keeps the world position unless asked otherwise.
    child->transform().SetPosition({3, 4, 0});
    // The local values are worked out again to keep the place in the world: position (3, 4), and
    // the parent's scale of 2 moves into the child.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform().localPosition().x, 3, 1e-4);
    EXPECT_NEAR(child->transform().localPosition().y, 4, 1e-4);
    EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-4);
}

// A transform keeps its local matrix between changes: every kind of change, after a read, is
// seen by the next read, its own and its children's.
TEST(Transform, EachLocalChangeAfterAReadIsSeenByTheNextRead) {
    Engine engine;
    SceneObject* parent = engine.CreateObject("parent");
    SceneObject* child = engine.CreateObject("child");
    child->SetParent(parent);
    child->transform().SetLocalPosition({1, 0, 0});
    Transform& p = parent->transform();
    // Each check reads the child through its parent, which also leaves a kept matrix behind for
    // the next change to make stale.
    const auto childX = [&] { return child->transform().position().x; };
    EXPECT_NEAR(childX(), 1, 1e-5);
    p.SetLocalPosition({10, 0, 0});
    EXPECT_NEAR(childX(), 11, 1e-5);
    // The parent's scale stretches the child's offset of 1 to 3, giving 10 + 3 = 13; the half turn
    // below flips it to 10 - 3 = 7.
    p.SetLocalScale({3, 1, 1});
    EXPECT_NEAR(childX(), 13, 1e-5);
    p.SetLocalEulerAngles({0, 180, 0});
    EXPECT_NEAR(childX(), 7, 1e-4);
    // With the parent at the origin only the flipped, scaled offset is left, -3.
    p.SetPosition({0, 0, 0});
    EXPECT_NEAR(childX(), -3, 1e-4);
    EXPECT_NEAR(p.TransformPoint({1, 0, 0}).x, -3, 1e-4);
}

// The world matrix is kept between reads: after any change up the chain, or a move of an ancestor
// to another parent, the next read is the matrix made afresh from the root down to the object, to
// the last bit, and so is its inverse.
TEST(Transform, TheKeptWorldMatrixFollowsEveryChangeAndReparentingUpTheChain) {
    Engine engine;
    SceneObject* other = engine.CreateObject("other");
    SceneObject* root = engine.CreateObject("root");
    SceneObject* middle = engine.CreateObject("middle");
    SceneObject* leaf = engine.CreateObject("leaf");
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    other->transform().SetLocalPosition({-7, 2, 0});
    other->transform().SetLocalEulerAngles({0, 0, 30});
    leaf->transform().SetLocalPosition({0.1f, 0.2f, 0});
    // Multiplies from the object upwards, each parent on the left: root * (middle * leaf).
    // Rounding depends on this grouping, so the kept matrix must be built in a way that gives the
    // same bits.
    const auto fresh = [](const Transform& t) {
        Affine m = t.localMatrix();
        for (const Transform* p = t.parent(); p; p = p->parent())
            m = p->localMatrix() * m;
        return m;
    };
    // Compares bytes, with no tolerance; even 0.0 and -0.0 count as different.
    const auto same = [](const Affine& a, const Affine& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The steps build on each other and must stay in this order. After middle goes under "other",
    // moving the old root must leave the leaf alone; once "other" goes under root, the chain is
    // root, other, middle, leaf, and the same kind of move must reach the leaf again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moves",
         [&] {
             root->transform().SetLocalPosition({100.3f, -200.7f, 0});
         }},
        {"root turns",
         [&] {
             root->transform().SetLocalEulerAngles({0, 180, 15});
         }},
        {"middle grows",
         [&] {
             middle->transform().SetLocalScale({2, 3, 1});
         }},
        {"the leaf moves in the world",
         [&] {
             leaf->transform().SetPosition({5.5f, 6.25f, 0});
         }},
        {"middle goes under another root", [&] { middle->SetParent(other, false); }},
        {"the old root moves",
         [&] {
             root->transform().SetLocalPosition({1, 1, 0});
         }},
        {"the new root moves",
         [&] {
             other->transform().SetLocalPosition({9, -3, 0});
         }},
        {"the new root goes under the old one", [&] { other->SetParent(root, true); }},
        {"the old root, now three up, moves",
         [&] {
             root->transform().SetLocalPosition({-4, 8, 0});
         }},
    };
    // Checks the untouched chain first, so that a failure in the loop points to a change and not
    // to the starting state.
    ASSERT_TRUE(same(leaf->transform().worldMatrix(), fresh(leaf->transform())));
    for (const auto& [what, change] : changes) {
        (void)middle->transform().worldMatrix(); // kept matrices all the way up
        (void)leaf->transform().worldToLocal();
        // The reads just before fill the kept matrices. Without them the change would find nothing
        // stale, and a missed update would go unnoticed.
        change();
        const Transform& t = leaf->transform();
        EXPECT_TRUE(same(t.worldMatrix(), fresh(t))) << what;
        // The inverse is kept too, so it is checked on its own against one made from the fresh
        // matrix.
        const Affine inverse = t.worldToLocal(), expected = fresh(t).Inverse();
        EXPECT_TRUE(same(inverse, expected)) << what;
        // Checks the object in between as well: a correct leaf does not prove that its parent's
        // matrix was renewed.
        EXPECT_TRUE(same(middle->transform().worldMatrix(), fresh(middle->transform()))) << what;
    }
}

} // namespace
