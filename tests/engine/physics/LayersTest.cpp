// Layers: the collision matrix and gravity from the project settings, and layer masks written by
// layer names in scene files.
#include "PhysicsFixture.h"
#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace bb;
using namespace physicstest;

namespace physicstest {
// Holds a layer mask read from a scene file.
class MaskUser : public Component {
    BB_COMPONENT(MaskUser)
public:
    LayerMask mask;
    // Ties the "mask" key of a scene file to the member, so the loader's layer-name parsing is
    // what fills it.
    static void Describe(TypeInfo<MaskUser>& t) { t.Field("mask", &MaskUser::mask); }
};
} // namespace physicstest
// Registering lets a scene file create the component by its type name, here "MaskUser" without the
// namespace.
BB_REGISTER_COMPONENT(physicstest::MaskUser)

namespace {

// An asset folder of its own with the given project.json, removed afterwards.
struct TempAssets {
    std::filesystem::path root;
    explicit TempAssets(const std::string& project) {
        // The pid and a random number keep test processes running side by side out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("bugbound-physics-" + std::to_string(::getpid()) +
                                                         "-" + std::to_string(std::random_device{}()));
        // Creates the root on the way, which the file below needs.
        std::filesystem::create_directories(root / "scenes");
        // The unnamed stream closes at the end of this line, so an engine started next reads the
        // complete file.
        std::ofstream(root / "project.json") << project;
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    EngineConfig Config() const {
        EngineConfig c;
        c.assetRoot = root;
        return c;
    }
};

// Collects the error lines logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    // The callback holds this object's address, so an ErrorLog must not be copied or moved. The
    // list is declared first and so exists before the first message can arrive.
    int id = Log::Subscribe([this](const LogMessage& m) {
        if (m.level == LogLevel::Error) lines.push_back(m.text);
    });
    ~ErrorLog() { Log::Unsubscribe(id); }
};

// A layer's number is its place in the list: Default 0, Ground 1, Player 2, Ghost 3, Trap 4. The
// "*" pairs Trap with every layer, itself included.
const char* kProject = R"({
  "layers": ["Default", "Ground", "Player", "Ghost", "Trap"],
  "gravity": [0, -20],
  "collisionMatrix": { "ignore": [["Player", "Ghost"], ["Trap", "*"]] }
})";

class Layers : public PhysicsTest {
protected:
    // The folder is needed before the base fixture is built, so it comes from a static function
    // and not from a member.
    Layers() : PhysicsTest(Assets().Config(), true) {}
    static TempAssets& Assets() {
        // Shared by all tests of this fixture and removed when the program ends.
        static TempAssets assets(kProject);
        return assets;
    }
    SceneObject* OnLayer(SceneObject* o, const char* layer) {
        o->SetLayer(LayerMask::NameToLayer(layer));
        return o;
    }
};

TEST_F(Layers, TheMatrixAndGravityComeFromTheProject) {
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -20));
    struct Case {
        const char* a;
        const char* b;
        bool ignored;
    };
    // Ignoring works in both directions, a pair not listed collides, and the wildcard covers Trap
    // against Trap.
    for (const Case& c :
         {Case{"Player", "Ghost", true}, Case{"Ghost", "Player", true}, Case{"Player", "Ground", false},
          Case{"Ghost", "Ghost", false}, Case{"Trap", "Trap", true}, Case{"Default", "Trap", true},
          Case{"Ground", "Default", false}}) {
        EXPECT_EQ(
            Physics2D::GetIgnoreLayerCollision(LayerMask::NameToLayer(c.a), LayerMask::NameToLayer(c.b)),
            c.ignored)
            << c.a << " / " << c.b;
    }
}

TEST_F(Layers, IgnoredLayersPassThroughEachOtherAndRaiseNoEvents) {
    // Solid and in the hero's way, but Player and Ghost ignore each other.
    OnLayer(Box("ghostFloor", {0, 0}, {4, 1}), "Ghost");
    OnLayer(Box("trapZone", {0, 0}, {4, 1}, true), "Trap");
    OnLayer(Box("floor", {0, -3}, {4, 1}), "Ground");
    SceneObject* hero = OnLayer(Box("hero", {0, 1.5f}), "Player");
    Body(hero)->SetGravityScale(1);
    // In 1.2 s a free fall under gravity 20 would cover about 14 units, so the hero surely reaches
    // the floor. Its top is at -2.5, which puts the hero's centre at -2.
    Steps(60);
    EXPECT_EQ(Sorted(Take()), Sorted({"hero.CollisionEnter:floor", "floor.CollisionEnter:hero"}));
    EXPECT_NEAR(Pos(hero).y, -2.0f, 0.05f) << "fell through the ghost floor onto the ground";

    // Moving the hero onto an ignored layer lets it fall on.
    OnLayer(hero, "Ghost");
    Steps(2);
    EXPECT_EQ(Count(Take(), "hero.CollisionExit:floor"), 0) << "Ghost and Ground still collide";
    // Trap collides with nothing, so moving the floor there has to end a contact that already
    // exists.
    OnLayer(engine.Find("floor"), "Trap");
    // 0.4 s of free fall is about 1.6 units, well past the 0.5 checked below.
    Steps(20);
    EXPECT_EQ(Count(Take(), "hero.CollisionExit:floor"), 1);
    EXPECT_LT(Pos(hero).y, -2.5f);
}

TEST_F(Layers, SceneFilesWriteLayerMasksByName) {
    const auto file = Assets().root / "scenes" / "Masks.json";
    std::ofstream(file) << R"({ "objects": [
        { "id": "a", "components": [ { "type": "MaskUser", "mask": ["Ground", "Trap"] } ] },
        { "id": "b", "components": [ { "type": "MaskUser", "mask": 6 } ] } ] })";
    const ReadStatus loaded = engine.InstantiateSceneFile(file, engine.persistentScene());
    ASSERT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(engine.Find("a")->GetComponent<MaskUser>()->mask, LayerMask::GetMask({"Ground", "Trap"}));
    // Names become bits by layer number: Ground sets bit 1 and Trap bit 4, together 18.
    EXPECT_EQ(engine.Find("a")->GetComponent<MaskUser>()->mask.value, (1u << 1) | (1u << 4));
    // A plain number is taken as the bits themselves: 6 is bits 1 and 2, Ground and Player.
    EXPECT_EQ(engine.Find("b")->GetComponent<MaskUser>()->mask.value, 6u);

    struct Bad {
        const char* mask;
        const char* message;
    };
    // An unknown name, a bare string and a number inside the list fail with messages of their own,
    // and the load as a whole fails with them.
    for (const Bad& bad :
         {Bad{R"(["Ground", "Lava"])", "no layer named \"Lava\""}, Bad{R"("Ground")", "expected a list"},
          Bad{R"([1])", "expected a list of layer names"}}) {
        // Opening the file again empties it, so each round replaces the previous scene.
        std::ofstream(file) << R"({ "objects": [ { "id": "c", "components": [ { "type": "MaskUser", "mask": )"
                            << bad.mask << "} ] } ] }";
        const ReadStatus status = engine.InstantiateSceneFile(file, engine.persistentScene());
        EXPECT_FALSE(status) << bad.mask;
        EXPECT_NE(status.message().find(bad.message), std::string::npos) << status.message();
        EXPECT_NE(status.message().find("field \"mask\""), std::string::npos)
            << "names the field: " << status.message();
    }
}

TEST(LayerSettings, BadMatrixEntriesAreReportedAndTheRestIsKept) {
    TempAssets assets(R"({
      "layers": ["Default", "Ground", "Player"],
      "gravity": "down",
      "collisionMatrix": { "ignore": [["Player", "Lava"], "Player", ["Player", "Ground"]], "also": [] }
    })");
    // Has to exist before the engine and the physics system, which report the bad settings while
    // they are set up.
    ErrorLog log;
    Engine engine(assets.Config());
    auto& physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    // Player is 2 and Ground is 1: the last entry takes effect although the two before it are
    // rejected.
    EXPECT_FALSE(physics.LayersCollide(2, 1));
    EXPECT_TRUE(physics.LayersCollide(2, 2));
    EXPECT_EQ(physics.gravity(), Vec2(0, -9.81f)) << "the default stays";
    const std::string all = [&] {
        std::string s;
        for (const auto& l : log.lines)
            s += l + "\n";
        return s;
    }();
    // Each message gives the path to the bad value, counting from 0: ignore[0][1] is the second
    // name of the first pair.
    for (const char* expected :
         {"project.json: gravity: expected a list of 2 numbers", "collisionMatrix: unknown key \"also\"",
          "collisionMatrix.ignore[0][1]: no layer named \"Lava\"",
          "collisionMatrix.ignore[1]: expected [layer, layer]"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in:\n" << all;
    }
}

TEST(LayerSettings, AGravityPhysicsCannotTakeIsReportedAndTheDefaultStays) {
    // 1e39 reads as infinity; both would reach the physics world's asserts.
    for (const char* gravity : {"[0, -1e39]", "[1e30, 0]"}) {
        TempAssets assets(std::string(R"({"layers": ["Default"], "gravity": )") + gravity + "}");
        ErrorLog log;
        Engine engine(assets.Config());
        auto& physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
        EXPECT_EQ(physics.gravity(), Vec2(0, -9.81f)) << gravity;
        // One bad gravity gives exactly one line, with no follow-up errors.
        ASSERT_EQ(log.lines.size(), 1u) << gravity;
        EXPECT_NE(log.lines[0].find("project.json: gravity: expected numbers within +-1e+06"),
                  std::string::npos)
            << log.lines[0];
    }
}

} // namespace
