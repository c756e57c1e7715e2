/*
 * Checks which VirtualCamera a CameraBrain follows and how its view moves when that choice
 * changes. Cameras are objects in an engine; enabling, prioritizing or destroying them takes
 * effect on the view with the next Step, which is why the tests step after each change. The brain
 * writes position and size to its output, keeps its own depth, and tells its listeners about a
 * switch. The frame of a switch still shows the old view, so a blend of n frames needs n + 1 steps
 * in all. The last test reads blend and bindings from scene files.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace bb;

namespace {

class Rooms : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        // Informational messages are left out, so the list holds warnings and errors.
        sub = Log::Subscribe([this](const LogMessage& m) {
            if (m.level != LogLevel::Info) logged.push_back(m.text);
        });
        engine = std::make_unique<Engine>();
        SceneObject* main = engine->CreateObject("Main Camera");
        main->transform().SetPosition({0, 0, -10});
        brain = main->AddComponent<CameraBrain>();
        // Writes a switch down as "new<-old", with "none" for a missing camera, so a whole
        // sequence can be compared as a list of strings.
        brain->AddActivatedListener([this](VirtualCamera* in, VirtualCamera* out) {
            activations.push_back(Name(in) + "<-" + Name(out));
        });
    }
    void TearDown() override {
        // The engine is the first member and would be destroyed last, after the list its listener
        // writes to, so it is released here by hand. Doing it before the log is reset also keeps
        // the quiet settings in force while it shuts down.
        engine.reset();
        Log::Reset();
    }
    static std::string Name(VirtualCamera* c) { return c ? c->object().name() : "none"; }
    // Makes a camera object at depth 0. The defaults give rooms equal priority, so among them the
    // order of enabling decides.
    VirtualCamera* Room(const std::string& name, Vec2 at, float size = 6, int priority = 10,
                        bool enabled = true) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* cam = o->AddComponent<VirtualCamera>();
        cam->orthographicSize = size;
        cam->priority = priority;
        cam->SetEnabled(enabled);
        return cam;
    }
    Vec3 View() const { return brain->transform().position(); }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine->Step(dt);
    }

    std::unique_ptr<Engine> engine;
    CameraBrain* brain = nullptr;
    std::vector<std::string> activations;
    std::vector<std::string> logged;
    int sub = 0;
};

TEST_F(Rooms, TheFirstCameraIsCutToAndACutChangesTheViewTheSameFrame) {
    brain->defaultBlend = {CameraBlendStyle::Cut, 0};
    // With no camera in the scene there is nothing to follow, and the brain has no output yet.
    engine->Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->hasOutput());

    VirtualCamera* a = Room("A", {5, 1}, 4);
    engine->Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(View(), (Vec3{5, 1, -10})); // z stays the camera's own
    EXPECT_EQ(brain->output().orthographicSize, 4);

    VirtualCamera* b = Room("B", {30, 0});
    a->SetEnabled(false);
    engine->Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(View(), (Vec3{30, 0, -10}));
    EXPECT_EQ(activations, (std::vector<std::string>{"A<-none", "B<-A"}));

    // With nothing enabled the view holds; the next camera is cut to, whatever the blend.
    b->SetEnabled(false);
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1};
    Frames(3);
    // The brain lets go of the disabled camera but keeps the last view; the next activation
    // therefore has "none" as its old camera.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(View(), (Vec3{30, 0, -10}));
    a->SetEnabled(true);
    engine->Step(0.1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(View(), (Vec3{5, 1, -10}));
    EXPECT_EQ(activations.back(), "A<-none");
}

TEST_F(Rooms, EaseInOutBlendsPositionAndSizeOnUnscaledTimeWhileGameTimeIsFrozen) {
    VirtualCamera* a = Room("A", {0, 0}, 6);
    engine->Step(0.1);
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1};
    // The single step above has brought game time to 0.1 s; from here on it must stand still while
    // the blend goes on.
    Time::SetTimeScale(0);
    Room("B", {10, -20}, 4);
    a->SetEnabled(false);
    // The frame B goes live the view is still A's; then each real 0.05 s moves the blend on.
    struct Sample {
        int frames;   // frames of 0.05 s since B went live
        float weight; // expected weight of B
    };
    // The weight follows 3t² - 2t³, with t the elapsed share of the one-second blend. After 5
    // frames t is 0.25 and the weight 0.1875 - 0.03125 = 0.15625; after 15 frames t is 0.75 and
    // the weight 0.84375.
    const Sample samples[] = {{0, 0}, {5, 0.15625f}, {10, 0.5f}, {15, 0.84375f}};
    engine->Step(0.05);
    EXPECT_TRUE(brain->IsBlending());
    int done = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.frames);
        // The samples count frames from the switch, so only the difference to the previous sample
        // is run.
        Frames(s.frames - done, 0.05);
        done = s.frames;
        EXPECT_TRUE(brain->IsBlending());
        EXPECT_NEAR(brain->BlendWeight(), s.weight, 1e-4);
        EXPECT_NEAR(View().x, 10 * s.weight, 1e-4);
        EXPECT_NEAR(View().y, -20 * s.weight, 1e-4);
        // The size goes from 6 to 4 with the same weight as the position.
        EXPECT_NEAR(brain->output().orthographicSize, 6 - 2 * s.weight, 1e-4);
    }
    Frames(20 - done, 0.05); // the full second
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->BlendWeight(), 1);
    EXPECT_EQ(View(), (Vec3{10, -20, -10}));
    EXPECT_EQ(brain->output().orthographicSize, 4);
    EXPECT_NEAR(engine->time().time, 0.1, 1e-6); // game time never moved
}

TEST_F(Rooms, TheHighestPriorityWinsAndAmongEqualsTheMostRecentlyEnabled) {
    brain->defaultBlend = {CameraBlendStyle::Cut, 0};
    VirtualCamera* a = Room("A", {0, 0});
    VirtualCamera* b = Room("B", {1, 0});
    // Low has priority 5 against the 10 of the others, so it loses even when it is the last one
    // enabled.
    VirtualCamera* low = Room("Low", {2, 0}, 6, 5);
    // One change and the camera that must be live after it. A null `live` stands for High, which
    // does not exist yet when the table is built.
    struct Step {
        const char* what;
        std::function<void()> act;
        VirtualCamera* live;
    };
    // Declared ahead of the table because the actions capture it by reference: one step fills it
    // in and a later one destroys its object.
    VirtualCamera* high = nullptr;
    const Step steps[] = {
        {"B enabled after A", [] {}, b},
        {"a later, lower camera loses", [&] { low->SetEnabled(false), low->SetEnabled(true); }, b},
        {"re-enabling A makes it the latest", [&] { a->SetEnabled(false), a->SetEnabled(true); }, a},
        {"Prioritize does the same for B", [&] { b->Prioritize(); }, b},
        {"a higher priority wins",
         [&] {
             high = Room("High", {3, 0}, 6, 20);
         },
         nullptr},
        {"priorities may change at run time", [&] { a->priority = 30; }, a},
        {"deactivating the object removes it", [&] { a->object().SetActive(false); }, nullptr},
        {"destroying it too", [&] { engine->Destroy(&high->object()); }, b},
        {"the last one standing", [&] { b->SetEnabled(false); }, low},
    };
    // The steps build on each other, so their order matters: A at 30 beats High at 20, without A
    // High returns, without High it is B, and without B only Low is left.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        engine->Step(0.1);
        engine->Step(0.1); // destruction lands at the end of a frame
        VirtualCamera* expected = s.live ? s.live : high;
        EXPECT_EQ(brain->ActiveVirtualCamera(), expected) << Name(brain->ActiveVirtualCamera());
    }
}

TEST_F(Rooms, TheDefaultBlendMayChangeAtRunTimeAndARunningBlendKeepsItsOwn) {
    brain->defaultBlend = {CameraBlendStyle::Cut, 0};
    VirtualCamera* a = Room("A", {0, 0});
    engine->Step(0.1);
    VirtualCamera* b = Room("B", {10, 0});
    engine->Step(0.1);
    EXPECT_EQ(View().x, 10);

    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 0.5f};
    a->Prioritize();
    // Five frames of 0.05 s are 0.25 s, half of the blend; the curve is at 0.5 there, so x is
    // midway between 10 and 0.
    Frames(1 + 5, 0.05); // the switch frame, then half the blend
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(View().x, 5, 1e-4);

    // Changing the default now leaves this blend alone; the next change uses the new one.
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 4};
    // These frames complete the original 0.5 s. Had the running blend taken over the new 4 s, it
    // would still be near its start.
    Frames(5, 0.05);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(View().x, 0);

    // A change in the middle of a blend starts from what is on screen.
    b->Prioritize();
    Frames(1 + 40, 0.05); // half of 4 s
    EXPECT_NEAR(View().x, 5, 1e-3);
    // C has the same priority as the others and is the last one enabled, so it wins while the
    // blend from A to B is at its middle.
    VirtualCamera* c = Room("C", {20, 0});
    engine->Step(0.05);
    EXPECT_NEAR(View().x, 5, 1e-3);
    // The full 4 s, counted from the switch to C; the blend that was cut off adds nothing to it.
    Frames(80, 0.05);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    EXPECT_EQ(View().x, 20);
    // The last entry names B as the old camera, although B's blend had not finished when C took
    // over.
    EXPECT_EQ(activations, (std::vector<std::string>{"A<-none", "B<-A", "A<-B", "B<-A", "C<-B"}));
}

// Counts its activations, for the scene binding.
class RoomWatcher : public Component {
    BB_COMPONENT(RoomWatcher)
public:
    int activated = 0;
    void ActivatedCamera() { ++activated; }
    // Publishes the method under a name, which is what lets "RoomWatcher.ActivatedCamera" in the
    // scene file find it.
    static void Describe(TypeInfo<RoomWatcher>& t) { t.Op("ActivatedCamera", &RoomWatcher::ActivatedCamera); }
};
// Scene files create components by their type name, so the type has to be registered before the
// scene is loaded.
BB_REGISTER_COMPONENT(RoomWatcher)

TEST(CameraScene, TheBrainReadsItsBlendAndBindingsFromSceneData) {
    const auto root = std::filesystem::path(BUGBOUND_TEST_TMP) / "cameras-scene";
    std::filesystem::create_directories(root / "scenes");
    // The binding names its target by object id and operation. Level2 starts disabled, so Level1
    // goes live first despite the other's explicit priority.
    std::ofstream(root / "scenes" / "Rooms.json") << R"({"objects": [
      {"id": "watch", "components": [{"type": "RoomWatcher"}]},
      {"id": "main", "name": "Main", "position": [0, 0, -10], "components": [
        {"type": "CameraBrain", "defaultBlend": {"style": "EaseInOut", "time": 0.5},
         "onCameraActivated": [["watch", "RoomWatcher.ActivatedCamera"]]}]},
      {"id": "l1", "name": "Level1", "position": [0, 0], "components": [{"type": "VirtualCamera", "orthographicSize": 6}]},
      {"id": "l2", "name": "Level2", "position": [21.3, 0],
       "components": [{"type": "VirtualCamera", "enabled": false, "priority": 10}]}]})";
    // A style that does not exist, for the error checked at the end.
    std::ofstream(root / "scenes" / "Bad.json") << R"({"objects": [
      {"id": "main", "components": [{"type": "CameraBrain", "defaultBlend": {"style": "Smooth"}}]}]})";
    Log::SetStderrEnabled(false);
    std::vector<std::string> errors;
    Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    EngineConfig config;
    // Scenes are loaded by bare name; "Rooms" is looked up as scenes/Rooms.json below this root.
    config.assetRoot = root;
    Engine engine(config);
    engine.LoadScene("Rooms");
    engine.Step(0.1);
    auto* brain = engine.Find("Main")->GetComponent<CameraBrain>();
    EXPECT_EQ(brain->defaultBlend.style, CameraBlendStyle::EaseInOut);
    EXPECT_EQ(brain->defaultBlend.time, 0.5f);
    EXPECT_EQ(brain->ActiveVirtualCamera()->object().name(), "Level1");
    engine.Find("Level1")->GetComponent<VirtualCamera>()->SetEnabled(false);
    engine.Find("Level2")->GetComponent<VirtualCamera>()->SetEnabled(true);
    engine.Step(0.1);
    EXPECT_TRUE(brain->IsBlending());
    // One call for the cut to Level1 and one for the switch to Level2, so the binding also fires
    // when a blend begins.
    EXPECT_EQ(engine.Find("watch")->GetComponent<RoomWatcher>()->activated, 2);

    // A wrong value in scene data is logged as one error that names the field and lists the
    // accepted styles; the engine can still be stepped afterwards.
    engine.LoadScene("Bad");
    engine.Step(0.1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("field \"defaultBlend.style\": expected one of: Cut, EaseInOut"),
              std::string::npos)
        << errors[0];
    Log::Reset();
}

} // namespace
