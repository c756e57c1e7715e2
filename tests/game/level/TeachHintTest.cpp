/*
 * Steps the tutorial hints frame by frame and checks how they move, blink and step aside on a
 * phone. The fixture makes a fresh engine for each test, and its helpers build a hint in that
 * engine. The platform is global state shared with other tests, so a test that changes it does so
 * before creating its hints, and TearDown puts the desktop back.
 */
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/level/TeachKey.h"
#include "game/level/TeachMouse.h"
#include "game/support/GameTest.h"

#include <cmath>
#include <map>

namespace {

class TeachHintTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeEngine();
    }
    // Restoring here rather than at the end of the test also covers a test that stops early at a
    // failed assertion.
    void TearDown() override {
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }
    game::TeachKey* Key(float y) {
        bb::SceneObject* o = engine->CreateObject("Key");
        o->transform().SetLocalPosition({2, y, 0});
        return o->AddComponent<game::TeachKey>();
    }
    // A mouse drawing with its front picture.
    bb::SceneObject* Mouse() {
        bb::SceneObject* o = engine->CreateObject("Mouse");
        bb::SceneObject* front = engine->CreateObject("front");
        front->SetParent(o, false);
        o->AddComponent<game::TeachMouse>()->front = front->AddComponent<bb::SpriteRenderer>();
        return o;
    }
};

TEST_F(TeachHintTest, AKeyHintJumpsBetweenTheTwoTargetsOfItsRestingHeightAndNeverRestsThere) {
    game::TeachKey* key = Key(1.0f);
    std::map<int, int> framesAt;       // y in hundredths -> frames
    for (int i = 0; i < 91 * 3; ++i) { // three cycles of 1.82 s
        Step();
        // Rounding matters: 0.94 as a float times 100 may fall just below 94, and plain truncation
        // would then file it under 93.
        ++framesAt[static_cast<int>(std::lround(key->transform().localPosition().y * 100))];
    }
    // Must come before the lookups below, because operator[] adds a key that isn't there and would
    // change the size.
    ASSERT_EQ(framesAt.size(), 2u) << "only 0.94 and 1.06, never 1.0 again";
    EXPECT_NEAR(framesAt[94], 3 * 60, 6) << "1.2 s down a cycle";
    EXPECT_NEAR(framesAt[106], 3 * 30, 6) << "0.6 s up a cycle";
    EXPECT_FLOAT_EQ(key->transform().localPosition().x, 2) << "only y moves";
}

TEST_F(TeachHintTest, TheMouseHintBlinksItsFrontPicture) {
    bb::SceneObject* mouse = Mouse();
    bb::SceneObject* front = mouse->FindChild("front");
    std::vector<bool> shown;
    for (int i = 0; i < 40; ++i) { // 0.8 s
        Step();
        shown.push_back(front->activeSelf());
    }
    int switches = 0;
    for (std::size_t i = 1; i < shown.size(); ++i)
        switches += shown[i] != shown[i - 1];
    // At 0.02 s a step, 40 steps hold four periods of 0.2 s. One switch either way is allowed for
    // where the first period begins.
    EXPECT_GE(switches, 3) << "hidden and shown in turn every 0.2 s";
    EXPECT_LE(switches, 5);
}

TEST_F(TeachHintTest, OnAPhoneBothHintsRemoveThemselvesAndStartNothing) {
    bb::Platform::Set(bb::PlatformId::Android);
    game::TeachKey* key = Key(1.0f);
    bb::SceneObject* mouse = Mouse();
    Step();
    EXPECT_FALSE(key->object().activeSelf());
    EXPECT_FALSE(mouse->activeSelf());
    EXPECT_EQ(bb::TweenManager::Of(*engine).ActiveCount(), 0);
    // The hints are deactivated rather than destroyed, so the key can still be read after ten more
    // steps to show that nothing moved it.
    Step(10);
    EXPECT_FLOAT_EQ(key->transform().localPosition().y, 1.0f);
}

} // namespace
