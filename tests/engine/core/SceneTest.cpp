/*
 * Turns scene and template JSON into live objects and checks the result, the error messages and
 * the unloading. The loading tests write files into a scratch folder, build an engine rooted
 * there, ask for a scene by name and step a frame, because a load comes up during a step and not
 * in the LoadScene call. Door and Clicker describe their fields, checks and operations, and those
 * descriptions decide what data is accepted. Errors arrive through a log subscription that keeps
 * the last text and a count.
 */
#include "engine/core/Binding.h"
#include "engine/core/ComponentCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/io/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace bb;

namespace {

enum class Mode { Calm, Angry };
}
// These strings are the spellings scene data uses. Their order shows in the message for a bad
// value: "Sad" is answered with "expected one of: Calm, Angry".
BB_ENUM_NAMES(Mode, {Mode::Calm, "Calm"}, {Mode::Angry, "Angry"});

namespace {

struct Step {
    float at = 0;
    Ref<SceneObject> marker;
    // Describing the struct lets a list of it be read from data and gives errors a full path: an
    // unknown key "when" in the first element is reported as steps[0].when.
    static void Describe(StructInfo<Step>& s) { s.Field("at", &Step::at).Field("marker", &Step::marker); }
};

class Door : public Component {
    BB_COMPONENT(Door)
public:
    float speed = 1;
    int count = 0;
    bool locked = false;
    std::string label;
    Mode mode = Mode::Calm;
    Vec3 offset;
    Color tint;
    // A Ref<SceneObject> resolves to an object, a Ref<Door> to the Door on the named object. Data
    // may spell the latter as "b#Door" or as a bare "g1"; if that object has no Door, the load
    // fails.
    Ref<SceneObject> target;
    Ref<Door> partner;
    std::vector<Step> steps;
    // Left out of Describe, so it is plain runtime state that counts calls of Open.
    int opened = 0;
    void Open() { ++opened; }
    static void Describe(TypeInfo<Door>& t) {
        t.Field("speed", &Door::speed)
            .Field("count", &Door::count)
            .Field("locked", &Door::locked)
            .Field("label", &Door::label)
            .Field("mode", &Door::mode)
            .Field("offset", &Door::offset)
            .Field("tint", &Door::tint)
            .Field("target", &Door::target)
            .Field("partner", &Door::partner)
            .Field("steps", &Door::steps)
            .Op("Open", &Door::Open)
            .Check([](const Door& d, const ComponentCheck& check) {
                // The second argument names the field the error points at. The rule on target also
                // fires when the data leaves that field out, because the check looks at the
                // component's values and not at the keys given.
                check.Require(d.speed >= 0, "speed", "must not be negative");
                check.Require(!d.locked || d.target, "target", "a locked door needs a target");
            });
    }
};
BB_REGISTER_COMPONENT(Door)

// A scratch asset folder with project settings, scenes and templates written by each test.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name so that tests do not read each other's files, and it
        // is emptied first so that leftovers of an earlier run cannot satisfy a load.
        root = std::filesystem::path(BUGBOUND_TEST_TMP) /
               ("scenes-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        // A layer's number is its position in this list, counted from zero: "Ground" gives layer
        // 1, which the load test expects.
        Write("project.json", R"({"layers": ["Default", "Ground", "Player"]})");
        Log::SetStderrEnabled(false);
        errorsSeen = 0;
        sub = Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) lastError = m.text, ++errorsSeen;
        });
    }
    void TearDown() override { Log::Reset(); }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // an engine reads it. An existing file is overwritten, which the bad-data loop relies on; the
    // folder must exist already.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    std::unique_ptr<Engine> MakeEngine() {
        EngineConfig c;
        c.assetRoot = root;
        return std::make_unique<Engine>(c);
    }
    std::filesystem::path root;
    std::string lastError;
    int errorsSeen = 0;
    int sub = 0;
};

// Object a refers to b and Knob, which come later in the list, so references can point forward.
// "b/Knob" is an id followed by a child's name. DoorB is inactive and its Door disabled, so
// references to things that are switched off must resolve too. The unload test takes an object by
// index, so reordering these entries can change what it checks.
const char* kGoodScene = R"({"objects": [
  {"id": "a", "name": "DoorA", "tag": "Door", "layer": "Ground", "position": [1, 2], "rotation": [0, 180, 0],
   "components": [{"type": "Door", "speed": 2.5, "count": 3, "locked": true, "label": "x", "mode": "Angry",
                   "offset": [1, 2, 3], "tint": "#FF000080", "target": "b/Knob", "partner": "b#Door",
                   "steps": [{"at": 0.5, "marker": "b"}]}]},
  {"id": "b", "name": "DoorB", "active": false, "components": [{"type": "Door", "enabled": false}]},
  {"id": "knob", "name": "Knob", "parent": "b"}
]})";

TEST_F(Scenes, ALoadedSceneHasItsFieldsReferencesAndHierarchy) {
    Write("scenes/Room.json", kGoodScene);
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    EXPECT_EQ(engine->Find("DoorA"), nullptr); // comes up next frame
    engine->Step(0.02);
    SceneObject* a = engine->Find("DoorA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tag(), "Door");
    EXPECT_EQ(a->layer(), 1);
    EXPECT_EQ(a->transform().localEulerAngles().y, 180);
    EXPECT_EQ(a->scene()->name, "Room");
    auto* door = a->GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->speed, 2.5f);
    EXPECT_EQ(door->count, 3);
    EXPECT_TRUE(door->locked);
    EXPECT_EQ(door->mode, Mode::Angry);
    EXPECT_EQ(door->offset, (Vec3{1, 2, 3}));
    // The last two hex digits of the tint are alpha: 80 is 128, divided by 255 for a float from 0
    // to 1.
    EXPECT_NEAR(door->tint.a, 128 / 255.0f, 1e-6);
    ASSERT_TRUE(door->target);
    EXPECT_EQ(door->target->name(), "Knob");
    ASSERT_TRUE(door->partner);
    EXPECT_FALSE(door->partner->enabled());
    EXPECT_FALSE(door->partner->object().activeSelf());
    ASSERT_EQ(door->steps.size(), 1u);
    EXPECT_EQ(door->steps[0].marker->name(), "DoorB");
}

struct BadCase {
    const char* name;
    const char* scene;
    const char* expected; // a part of the message
};

TEST_F(Scenes, BadDataStopsTheLoadWithAMessageNamingFileObjectAndField) {
    // The expected text is a fragment of the message, so a row pins down just the part it is
    // about. 1e39 is beyond what a float can hold (about 3.4e38) and must be refused, not stored
    // as infinity. "../project" would lead out of templates to the project.json that SetUp writes,
    // so the name itself has to be rejected; a missing-file error would not cover it.
    const BadCase cases[] = {
        {"not json", R"({"objects": [)", "not valid JSON"},
        {"no objects", R"({"things": []})", "expected an object with a list \"objects\""},
        {"unknown type", R"({"objects": [{"id": "o", "components": [{"type": "Nope"}]}]})",
         "object \"o\", component Nope: unknown component type"},
        {"unknown field", R"({"objects": [{"id": "o", "components": [{"type": "Door", "sped": 1}]}]})",
         "object \"o\", component Door, field \"sped\": unknown field"},
        {"wrong type", R"({"objects": [{"id": "o", "components": [{"type": "Door", "speed": "fast"}]}]})",
         "field \"speed\": expected a number"},
        {"bad enum", R"({"objects": [{"id": "o", "components": [{"type": "Door", "mode": "Sad"}]}]})",
         "field \"mode\": expected one of: Calm, Angry"},
        {"missing ref", R"({"objects": [{"id": "o", "components": [{"type": "Door", "target": "ghost"}]}]})",
         "field \"target\": no object with id \"ghost\""},
        {"ref without component",
         R"({"objects": [{"id": "o", "components": [{"type": "Door", "partner": "o2"}]}, {"id": "o2"}]})",
         "field \"partner\": object \"o2\" has no matching component"},
        {"bad struct field",
         R"({"objects": [{"id": "o", "components": [{"type": "Door", "steps": [{"when": 1}]}]}]})",
         "field \"steps[0].when\": unknown field"},
        {"check on a value", R"({"objects": [{"id": "o", "components": [{"type": "Door", "speed": -1}]}]})",
         "object \"o\", component Door, field \"speed\": must not be negative"},
        {"check on a field left out",
         R"({"objects": [{"id": "o", "components": [{"type": "Door", "locked": true}]}]})",
         "object \"o\", component Door, field \"target\": a locked door needs a target"},
        {"bad layer", R"({"objects": [{"id": "o", "layer": "Sky"}]})",
         "object \"o\", field \"layer\": no layer named \"Sky\""},
        {"duplicate id", R"({"objects": [{"id": "o"}, {"id": "o"}]})", "object \"o\": the id is used twice"},
        {"unknown key", R"({"objects": [{"id": "o", "colour": 1}]})", "object \"o\": unknown key \"colour\""},
        {"missing parent", R"({"objects": [{"id": "o", "parent": "p"}]})",
         "field \"parent\": no object with id \"p\""},
        {"bad vector", R"({"objects": [{"id": "o", "position": [1]}]})",
         "field \"position\": expected a list of 2 to 3 numbers"},
        {"huge number", R"({"objects": [{"id": "o", "components": [{"type": "Door", "speed": 1e30}]}]})",
         "field \"speed\": expected a number within +-1e+06, found 1e+30"},
        {"infinite vector", R"({"objects": [{"id": "o", "scale": [1e39, 1]}]})",
         "field \"scale\": expected a number within +-1e+06"},
        {"huge position", R"({"objects": [{"id": "o", "position": [0, -2147483648]}]})",
         "field \"position\": expected a number within +-1e+06, found -2147483648"},
        {"missing template", R"({"objects": [{"id": "o", "template": "Nothing"}]})", "template \"Nothing\""},
        {"template path", R"({"objects": [{"id": "o", "template": "../project"}]})",
         "is not a template name"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("scenes/Bad.json", c.scene);
        auto engine = MakeEngine();
        const std::size_t before = engine->objects().size();
        // The subscription spans the whole loop, so the count starts again for each row. Requiring
        // exactly one error below also shows that lastError belongs to this row and not to an
        // earlier one.
        errorsSeen = 0;
        engine->LoadScene("Bad");
        engine->Step(0.02);
        EXPECT_EQ(errorsSeen, 1);
        EXPECT_NE(lastError.find("Bad.json"), std::string::npos) << lastError;
        EXPECT_NE(lastError.find(c.expected), std::string::npos) << lastError;
        EXPECT_EQ(engine->objects().size(), before);
        EXPECT_EQ(engine->GetSceneByName("Bad"), nullptr);
    }
}

// A load reads and parses its file on a worker from the moment it is asked for.
TEST_F(Scenes, LoadsAskedForTogetherEachComeUpAndOneNeverRunLeavesNothingBehind) {
    Write("scenes/Room.json", kGoodScene);
    Write("scenes/Hall.json", R"({"objects": [{"id": "h", "name": "Hall"}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    engine->LoadScene("Hall");
    engine->LoadScene("Nowhere"); // no such file: an error, and the others still load
    engine->Step(0.02);
    EXPECT_NE(engine->Find("DoorA"), nullptr);
    EXPECT_NE(engine->Find("Hall"), nullptr);
    EXPECT_EQ(errorsSeen, 1);
    EXPECT_NE(lastError.find("Nowhere.json"), std::string::npos) << lastError;
    EXPECT_EQ(engine->GetSceneByName("Nowhere"), nullptr);

    // Asked for and the engine gone before the frame that would load it: the worker is waited for.
    auto leaving = MakeEngine();
    leaving->LoadScene("Room");
    leaving.reset();
    // Still the one error from "Nowhere": dropping an engine with a load pending reports nothing.
    EXPECT_EQ(errorsSeen, 1);
}

TEST_F(Scenes, UnloadCompletesAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    Write("scenes/Room.json", kGoodScene);
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    engine->Step(0.02);
    SceneObject* a = engine->Find("DoorA");
    engine->DontDestroyOnLoad(a);
    // If the scene is missing the Ref stays null, and the check below fails without indexing the
    // list. A Ref turns false when its object is destroyed, which a raw pointer could not show;
    // the pointer to DoorA can stay raw because that object is kept.
    Ref<SceneObject> b(engine->GetSceneByName("Room") ? engine->objects()[1].get() : nullptr);
    AsyncOperation op = engine->UnloadSceneAsync("Room");
    EXPECT_FALSE(op.isDone());
    EXPECT_TRUE(b);
    engine->Step(0.02);
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(b);
    EXPECT_EQ(engine->Find("DoorA"), a);
    EXPECT_EQ(engine->GetSceneByName("Room"), nullptr);
}

TEST_F(Scenes, TemplatesInstantiateWithOverridesAndRemappedReferences) {
    Write("templates/Gate.json", R"({"objects": [
      {"id": "gate", "name": "Gate", "components": [{"type": "Door", "target": "gate/Light", "speed": 1}]},
      {"id": "light", "name": "Light", "parent": "gate"}]})");
    // The Door entry of g1 is laid over the template's: speed becomes 7, while target, not
    // mentioned here, keeps "gate/Light" and resolves within the copy. "g1/Light" reaches a child
    // that comes from the template, so the instance's id stands in for the template root's.
    Write("scenes/Room.json", R"({"objects": [
      {"id": "g1", "template": "Gate", "name": "GateOne", "position": [5, 0],
       "components": [{"type": "Door", "speed": 7}]},
      {"id": "watcher", "components": [{"type": "Door", "target": "g1/Light", "partner": "g1"}]}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    engine->Step(0.02);
    SceneObject* g1 = engine->Find("GateOne");
    ASSERT_NE(g1, nullptr);
    auto* door = g1->GetComponent<Door>();
    EXPECT_FLOAT_EQ(door->speed, 7);
    ASSERT_TRUE(door->target);
    EXPECT_EQ(door->target.get(), g1->FindChild("Light")); // the copy's own child, not the template's
    // The data gives this object no name, yet it is found by its id, so the id serves as the name.
    auto* watcher = engine->Find("watcher")->GetComponent<Door>();
    EXPECT_EQ(watcher->partner.get(), door);

    // A runtime copy points at its own children too; outside references stay.
    watcher->target = Ref<SceneObject>(g1);
    SceneObject* copy = engine->Instantiate(*g1);
    auto* copyDoor = copy->GetComponent<Door>();
    EXPECT_EQ(copy->name(), "GateOne(Clone)");
    EXPECT_EQ(copyDoor->target.get(), copy->FindChild("Light"));
    EXPECT_FLOAT_EQ(copyDoor->speed, 7);
    // The partner lies outside the copied object, so the copy keeps pointing at the first gate's
    // Door, although a cloned gate exists by now.
    SceneObject* watcherCopy = engine->Instantiate(watcher->object());
    EXPECT_EQ(watcherCopy->GetComponent<Door>()->partner.get(), door);
}

TEST_F(Scenes, BindingsInvokeRegisteredOperations) {
    auto engine = MakeEngine();
    auto* door = engine->CreateObject("d")->AddComponent<Door>();
    const OperationInfo* op = door->type().FindOperation("Open");
    ASSERT_NE(op, nullptr);
    op->invoke(*door, nullptr);
    EXPECT_EQ(door->opened, 1);
}

} // namespace

namespace {

class Clicker : public Component {
    BB_COMPONENT(Clicker)
public:
    Binding onClick;
    static void Describe(TypeInfo<Clicker>& t) { t.Field("onClick", &Clicker::onClick); }
};
BB_REGISTER_COMPONENT(Clicker)

TEST_F(Scenes, BindingsFromSceneDataInvokeOperationsAndWarnWhenMissing) {
    // "Door.Slam" does not stop the load, unlike an unknown field: the object comes up, and the
    // missing operation is met at Invoke, which returns false and warns once.
    Write("scenes/Room.json", R"({"objects": [
      {"id": "door", "components": [{"type": "Door"}]},
      {"id": "button", "components": [{"type": "Clicker", "onClick": ["door", "Door.Open"]}]},
      {"id": "broken", "components": [{"type": "Clicker", "onClick": ["door", "Door.Slam"]}]}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    engine->Step(0.02);
    auto* door = engine->Find("door")->GetComponent<Door>();
    EXPECT_TRUE(engine->Find("button")->GetComponent<Clicker>()->onClick.Invoke());
    EXPECT_EQ(door->opened, 1);
    int warnings = 0;
    // Subscribed after the load, so warnings from loading are not counted. The comparison adds 1
    // for a warning and 0 for other levels.
    Log::Subscribe([&warnings](const LogMessage& m) { warnings += m.level == LogLevel::Warning; });
    EXPECT_FALSE(engine->Find("broken")->GetComponent<Clicker>()->onClick.Invoke());
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(door->opened, 1);
}

} // namespace
