/*
 * Runs the SkeletonAnimation component inside a real engine: scenes are written as JSON, loaded
 * and stepped with fixed frames. The component turns game time into track time, poses its
 * skeleton, and calls operations on other objects when an animation completes or fires an event.
 * Counter components are the targets of those calls, so their totals show which bindings ran and
 * how often. The last test feeds in malformed bindings and expects the scene load to stop with a
 * precise message.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "SkeletonFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace bb;

namespace {

using animtest::SkeletonTest;

// A binding target that only counts its calls; each operation has its own total so that wrongly
// routed calls show up.
class Counter : public Component {
    BB_COMPONENT(Counter)
public:
    int done = 0, steps = 0, finished = 0;
    // Optional; when empty, Done just counts.
    std::function<void()> onDone; // runs inside Done, as a real handler would
    void Done() {
        // Counted before the handler runs, so the total already includes a call whose handler
        // replaces the animation.
        ++done;
        if (onDone) onDone();
    }
    void Step() { ++steps; }
    void Finish() { ++finished; }
    // The strings given here are what scene data uses after the dot, as in "Counter.Done".
    static void Describe(TypeInfo<Counter>& t) {
        t.Op("Done", &Counter::Done).Op("Step", &Counter::Step).Op("Finish", &Counter::Finish);
    }
};
BB_REGISTER_COMPONENT(Counter)

// Bindings name a base type; a derived component answers them.
class SubCounter : public Counter {
    BB_COMPONENT(SubCounter)
public:
    // Declaring the base makes Counter's operations reachable as "SubCounter.Done" without
    // registering them again.
    static void Describe(TypeInfo<SubCounter>& t) { t.Base<Counter>(); }
};
BB_REGISTER_COMPONENT(SubCounter)

void RunFor(Engine& engine, double seconds, double dt = 0.1) {
    // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1, which
    // would otherwise run an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += dt)
        engine.Step(dt);
}

TEST_F(SkeletonTest, TheComponentAdvancesOnGameTimeTimesItsAndTheEntrysTimeScale) {
    struct Case {
        float componentScale, entryScale, gameScale;
        double trackTime; // after 5 frames of 0.1 s
    };
    // The expected time is 0.5 s times all three scales, for example 0.5 x 0.5 x 4 x 1 = 1.0. A
    // zero game or component scale stops the track whatever the entry's scale is. Track time does
    // not wrap, so 1.5 stands although swing lasts one second.
    const Case cases[] = {
        {1, 1, 1, 0.5},    {0.5f, 1, 1, 0.25}, {1, 3, 1, 1.5}, {0.5f, 4, 1, 1.0},
        {2, 2, 0.5f, 1.0}, {1, 1, 0, 0},       {0, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.componentScale << " x " << c.entryScale << " x " << c.gameScale);
        auto engine = MakeEngine();
        auto* anim = engine->CreateObject("hero")->AddComponent<SkeletonAnimation>();
        anim->skeletonData = "test";
        anim->timeScale = c.componentScale;
        // Checked before state() is used, since the skeleton is found by the name set just above.
        ASSERT_TRUE(anim->valid());
        TrackEntry* e = anim->state().SetAnimation(0, "swing", true);
        e->timeScale = c.entryScale;
        // Set by a static call and not on this engine, so every case sets its own value, including
        // 1.
        Time::SetTimeScale(c.gameScale);
        RunFor(*engine, 0.5);
        EXPECT_NEAR(e->trackTime(), c.trackTime, 1e-5);
    }
}

TEST_F(SkeletonTest, SceneDataStartsAnAnimationInASkinAndSkinsSwitchAtRunTime) {
    Write("scenes/Room.json", R"({"objects": [
      {"id": "hero", "name": "Hero", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "test", "skin": "red", "animation": "swing", "loop": false}]}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    // Five frames of 0.1 s, half of swing.
    RunFor(*engine, 0.5);
    auto* anim = engine->Find("Hero")->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(anim->valid());
    ASSERT_NE(anim->state().current(0), nullptr);
    EXPECT_EQ(anim->state().current(0)->animationName(), "swing");
    EXPECT_FALSE(anim->state().current(0)->loop);
    EXPECT_EQ(anim->skeleton().skin().name, "red");
    EXPECT_EQ(anim->skeleton().FindSlot("body")->attachment->color, (Color{1, 0, 0, 1}));
    // Posed after every frame it played, on game time.
    EXPECT_NEAR(anim->state().current(0)->trackTime(), 0.5, 1e-5);
    // The setup angle of 90 plus half of the 90 degree turn.
    EXPECT_NEAR(anim->skeleton().FindBone("arm")->rotation, 90 + 45, 1e-3);

    EXPECT_NE(anim->FindSkin("default"), nullptr);
    EXPECT_EQ(anim->FindSkin("FZT"), nullptr);
    // An unknown skin is refused and the current one stays, so a mistyped name does not strip the
    // look.
    EXPECT_FALSE(anim->SetSkin("FZT"));
    EXPECT_EQ(anim->skeleton().skin().name, "red");
    EXPECT_TRUE(anim->SetSkin("default"));
    // Resets the slots after the switch, so that the body's attachment is taken from the new skin.
    anim->SetSlotsToSetupPose();
    EXPECT_EQ(anim->skeleton().FindSlot("body")->attachment->color, (Color{1, 1, 1, 1}));
}

TEST_F(SkeletonTest, CompletionAndEventBindingsInvokeOperationsOnTheirTargets) {
    // A binding with "animation" runs for that animation only, and one without it for whichever
    // completes. The target holds a SubCounter, yet most calls name Counter.
    Write("scenes/Room.json", R"({"objects": [
      {"id": "pm", "name": "PM", "components": [{"type": "SubCounter"}]},
      {"id": "hero", "name": "Hero", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "test", "animation": "swing", "loop": false,
         "onComplete": [{"animation": "swing", "call": ["pm", "Counter.Done"]},
                        {"animation": "blink", "call": ["pm", "SubCounter.Done"]},
                        {"call": ["pm", "Counter.Finish"]}],
         "onEvent": [{"event": "step", "call": ["pm", "Counter.Step"]},
                     {"event": "step", "animation": "blink", "call": ["pm", "Counter.Done"]}]}]}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    // 1.5 s run past swing's end at 1 s, giving one completion and two steps.
    RunFor(*engine, 1.5);
    auto* pm = engine->Find("PM")->GetComponent<Counter>();
    ASSERT_NE(pm, nullptr) << (logged.empty() ? "" : logged.front());
    // Only the binding for swing adds to this; the blink completion and the blink-only step
    // binding also lead to Done and must stay silent.
    EXPECT_EQ(pm->done, 1);
    EXPECT_EQ(pm->steps, 2);
    EXPECT_EQ(pm->finished, 1);

    // "blink" has no events: only its own completion and the any-animation one run.
    auto* anim = engine->Find("Hero")->GetComponent<SkeletonAnimation>();
    anim->state().SetAnimation(0, "blink", false);
    RunFor(*engine, 1.5);
    EXPECT_EQ(pm->done, 2);
    EXPECT_EQ(pm->finished, 2);
    EXPECT_EQ(pm->steps, 2);
    EXPECT_TRUE(logged.empty()) << logged.front();

    // A destroyed target: a warning each time, nothing else.
    engine->Destroy(&pm->object());
    // Lets the destruction take effect. Blink has already completed by now, so this frame calls no
    // binding.
    engine->Step(0.1);
    anim->state().SetAnimation(0, "swing", false);
    RunFor(*engine, 1.5);
    EXPECT_EQ(std::count_if(
                  logged.begin(), logged.end(),
                  [](const std::string& l) { return l.find("target object is gone") != std::string::npos; }),
              4); // two steps, the swing completion and the any-animation completion
}

TEST_F(SkeletonTest, ALoopingAnimationCompletesAtEveryLoopAndAHandlerMayReplaceIt) {
    // The pattern of a short looping sequence whose first end hands over to the next state.
    Write("scenes/Room.json", R"({"objects": [
      {"id": "pm", "name": "PM", "components": [{"type": "Counter"}]},
      {"id": "hero", "name": "Hero", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "test", "animation": "swing", "loop": true,
         "onComplete": [{"animation": "swing", "call": ["pm", "Counter.Done"]}]}]}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    // Runs 31 frames, about 3.1 s, which puts the third loop end clearly behind and keeps rounding
    // from deciding the count.
    RunFor(*engine, 3.05);
    auto* pm = engine->Find("PM")->GetComponent<Counter>();
    EXPECT_EQ(pm->done, 3);

    auto* anim = engine->Find("Hero")->GetComponent<SkeletonAnimation>();
    // The handler runs while swing's completion is being delivered and replaces the very entry
    // that completed.
    pm->onDone = [anim] { anim->state().SetAnimation(0, "blink", true); };
    RunFor(*engine, 1.0);
    // The time goes from 3.1 to 4.1 s, crossing swing's fourth end once.
    EXPECT_EQ(pm->done, 4);
    EXPECT_EQ(anim->state().current(0)->animationName(), "blink");
    RunFor(*engine, 3.0);
    // Blink loops on for 3 s, but the binding is limited to swing, so the total stays at 4.
    EXPECT_EQ(pm->done, 4);
}

TEST_F(SkeletonTest, ACopyBindsToItsOwnChildrenAndKeepsOutsideTargets) {
    // One target lies outside the hero, the other is its child, addressed by a path from the
    // hero's id. Copying has to treat the two differently.
    Write("scenes/Room.json", R"({"objects": [
      {"id": "pm", "name": "PM", "components": [{"type": "Counter"}]},
      {"id": "hero", "name": "Hero", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "test", "animation": "swing", "loop": false,
         "onComplete": [{"call": ["pm", "Counter.Done"]}, {"call": ["hero/Kid", "Counter.Done"]}]}]},
      {"id": "kid", "name": "Kid", "parent": "hero", "components": [{"type": "Counter"}]}]})");
    auto engine = MakeEngine();
    engine->LoadScene("Room");
    // The hero is already playing when it is copied.
    engine->Step(0.1);
    SceneObject* hero = engine->Find("Hero");
    ASSERT_NE(hero, nullptr) << (logged.empty() ? "" : logged.front());
    SceneObject* copy = engine->Instantiate(*hero);
    RunFor(*engine, 1.5);
    // Both the original and the copy still call the outside object, once each.
    EXPECT_EQ(engine->Find("PM")->GetComponent<Counter>()->done, 2);
    EXPECT_EQ(hero->FindChild("Kid")->GetComponent<Counter>()->done, 1);
    // The copy's call goes to its own child. Had it kept the original target, the hero's Kid would
    // have 2 and this one 0.
    EXPECT_EQ(copy->FindChild("Kid")->GetComponent<Counter>()->done, 1);
}

TEST_F(SkeletonTest, BindingsNamingNoRegisteredOperationStopTheSceneLoad) {
    // Each row pairs a binding field with a part of the message it must cause. The rows cover
    // unknown operations, types and objects, a name without a type, an operation left blank,
    // missing and unknown keys, values of the wrong JSON shape, and an event binding without its
    // event.
    const std::pair<std::string, std::string> cases[] = {
        {R"("onComplete": [{"call": ["t", "Counter.Nope"]}])",
         "field \"onComplete[0].call\": component type Counter has no operation \"Nope\""},
        {R"("onComplete": [{"call": ["t", "Ghost.Done"]}])", "no component type \"Ghost\""},
        {R"("onComplete": [{"call": ["t", "Nowhere"]}])", "no component type has an operation \"Nowhere\""},
        {R"("onComplete": [{"call": ["t", "Counter."]}])", "expected \"Type.Operation\", got \"Counter.\""},
        {R"("onComplete": [{"animation": "swing"}])", "field \"onComplete[0]\": missing \"call\""},
        {R"("onComplete": [{"call": ["t", "Counter.Done"], "when": 1}])",
         "field \"onComplete[0]\": unknown key \"when\" (expected animation, call, comment)"},
        {R"("onComplete": [{"call": ["ghost", "Counter.Done"]}])", "no object with id \"ghost\""},
        {R"("onComplete": [{"call": {"target": "t"}}])",
         "field \"onComplete[0].call\": expected [\"objectId\""},
        {R"("onComplete": [["t", "Counter.Done"]])", "field \"onComplete[0]\": expected {\"animation\""},
        {R"("onEvent": [{"call": ["t", "Counter.Done"]}])", "an event binding needs \"event\""},
    };
    for (const auto& [field, message] : cases) {
        SCOPED_TRACE(field);
        // The field text is spliced in as a further member of the component, so each row stays
        // valid JSON and fails on its meaning alone.
        Write("scenes/Bad.json", R"({"objects": [{"id": "t", "components": [{"type": "Counter"}]},
            {"id": "hero", "components": [{"type": "SkeletonAnimation", )" +
                                     field + "}]}]}");
        // Messages from the previous row would otherwise spoil the count below.
        logged.clear();
        auto engine = MakeEngine();
        engine->LoadScene("Bad");
        engine->Step(0.1);
        // Exactly one message: the first bad binding ends the load without a trail of follow-up
        // errors. It also guards the index used below.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("Bad.json: object \"hero\", component SkeletonAnimation"), std::string::npos)
            << logged[0];
        EXPECT_NE(logged[0].find(message), std::string::npos) << logged[0];
        // The hero must not exist at all, rather than play on without its binding.
        EXPECT_EQ(engine->Find("hero"), nullptr);
    }
}

} // namespace
