/*
 * Drives AnimationState by hand with the fixture's "swing" and "blink" animations. SetAnimation
 * puts an entry on a track, Update moves its time and delivers events and completions, and Apply
 * then writes the reached pose into a Skeleton. The tests read results from the entry, from the
 * arm bone's rotation or from recorded event names. Swing lasts one second and turns the arm by 90
 * degrees, which the expected numbers build on.
 */
#include "engine/animation/AnimationState.h"

#include "SkeletonFixture.h"
#include "engine/animation/Skeleton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace bb;

namespace {

using animtest::SkeletonTest;

// Records every delivered event as "name@trackTime" (completions as "complete").
struct Journal {
    // Holds names in delivery order, so tests compare the sequence and not the times.
    std::vector<std::string> lines;
    void Attach(AnimationState& state) {
        // The listener captures this, so the Journal must stay alive and in place while the state
        // delivers events.
        state.AddListener([this](const AnimationEvent& e) {
            lines.push_back(e.type == AnimationEvent::Type::Complete ? "complete" : e.event->name);
        });
    }
};

// The value includes the setup pose, so an arm at rest reads 90.
float ArmRotation(Skeleton& skeleton) {
    return skeleton.FindBone("arm")->rotation;
}

TEST_F(SkeletonTest, SetAnimationAlwaysRestartsAndCurrentReportsWhatPlays) {
    AnimationState state(TestData());
    EXPECT_EQ(state.current(0), nullptr);
    TrackEntry* first = state.SetAnimation(0, "swing", true);
    ASSERT_NE(first, nullptr);
    state.Update(0.5f);
    EXPECT_DOUBLE_EQ(first->trackTime(), 0.5);
    EXPECT_EQ(state.current(0), first);

    // The same animation again starts over from time 0 with a new entry.
    TrackEntry* again = state.SetAnimation(0, "swing", true);
    // From here on the track belongs to the new entry, and first is no longer touched.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(state.current(0), again);
    EXPECT_EQ(again->trackTime(), 0);
    EXPECT_EQ(state.current(0)->animationName(), "swing");

    // Unknown names and tracks leave the track as it was, with a warning.
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    // kMaxTracks is itself refused as a track index, so indices stay below it.
    EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "swing", true), nullptr);
    EXPECT_EQ(state.current(0), again);
    EXPECT_EQ(state.current(-1), nullptr);
    // The two refused SetAnimation calls account for both warnings; asking for the current entry
    // of track -1 logs none.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("no animation \"fly\""), std::string::npos) << logged[0];

    state.ClearTrack(0);
    EXPECT_EQ(state.current(0), nullptr);
}

TEST_F(SkeletonTest, LoopingWrapsAndANonLoopingAnimationHoldsItsLastFrameAndCompletesOnce) {
    struct Case {
        bool loop;
        std::vector<float> deltas;
        float animationTime; // after all deltas
        int completions;
        float armRotation; // setup 90 + the keyed turn
    };
    // First row: 0.4 x 3 = 1.2 s, which wraps to 0.2 after one completion, and 0.2 of the 90
    // degree turn is 18, giving 108. Without looping the same deltas stop at 1.0 and 180, and the
    // further 3 s steps add no second completion.
    const Case cases[] = {
        {true, {0.4f, 0.4f, 0.4f}, 0.2f, 1, 108},
        {true, {0.5f, 0.5f, 0.5f, 0.5f, 0.25f}, 0.25f, 2, 112.5f},
        {false, {0.4f, 0.4f, 0.4f}, 1.0f, 1, 180},
        {false, {0.4f, 0.4f, 0.4f, 3, 3}, 1.0f, 1, 180},
        {false, {0.5f}, 0.5f, 0, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", " << c.deltas.size() << " updates");
        auto data = TestData();
        AnimationState state(data);
        Skeleton skeleton(data);
        TrackEntry* e = state.SetAnimation(0, "swing", c.loop);
        int completes = 0;
        // Counted through the callback as well, since it must agree with the entry's own
        // completions().
        e->onComplete = [&](TrackEntry&) { ++completes; };
        for (float d : c.deltas)
            state.Update(d);
        // One Apply after all the updates is enough: the pose follows from the time reached, not
        // from poses applied on the way.
        state.Apply(skeleton);
        EXPECT_NEAR(e->animationTime(), c.animationTime, 1e-5);
        EXPECT_EQ(e->completions(), c.completions);
        EXPECT_EQ(completes, c.completions);
        EXPECT_NEAR(ArmRotation(skeleton), c.armRotation, 1e-3);
    }
}

TEST_F(SkeletonTest, EventsFireOncePerCrossingInTimeOrderWhateverTheDelta) {
    // 2.6 s cover two full loops of four entries each, then the third loop's "start" and the first
    // of its two steps.
    const std::vector<std::string> expected = {"start", "step", "step",     "complete", "start",
                                               "step",  "step", "complete", "start",    "step"};
    // One big delta, many small ones, and uneven ones all cross the same moments.
    const std::vector<std::vector<float>> schedules = {
        {2.6f}, std::vector<float>(260, 0.01f), {0.25f, 0.5f, 0.0f, 0.25f, 1.2f, 0.4f}};
    // Each schedule adds up to 2.6 s. The uneven one has a zero delta, which must not repeat an
    // event, and a 1.2 s delta that is longer than a whole loop.
    for (const auto& schedule : schedules) {
        SCOPED_TRACE(testing::Message() << schedule.size() << " updates");
        AnimationState state(TestData());
        Journal j;
        j.Attach(state);
        state.SetAnimation(0, "swing", true);
        for (float d : schedule)
            state.Update(d);
        EXPECT_EQ(j.lines, expected);
    }

    // A non-looping animation: its events and its completion once, then nothing more.
    AnimationState state(TestData());
    Journal j;
    j.Attach(state);
    state.SetAnimation(0, "swing", false);
    // Five seconds run far past the end in one go; the second Update finds the animation already
    // finished.
    state.Update(5);
    state.Update(5);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start", "step", "step", "complete"}));
}

TEST_F(SkeletonTest, EventsCarryTheirDataAndStopWhenAListenerReplacesTheEntry) {
    AnimationState state(TestData());
    std::vector<std::string> seen;
    TrackEntry* swing = state.SetAnimation(0, "swing", true);
    // The entry's own callback receives the event data, while the state's listener below is used
    // for the completion.
    swing->onEvent = [&](TrackEntry&, const EventData& e) {
        if (e.name == "step") {
            EXPECT_EQ(e.intValue, 3);
            EXPECT_EQ(e.stringValue, "left");
        }
        seen.push_back(e.name);
    };
    // The completion of the first loop switches to "blink": the rest of the big delta is dropped
    // and the new entry starts moving on the next Update.
    state.AddListener([&](const AnimationEvent& e) {
        if (e.type == AnimationEvent::Type::Complete) {
            seen.push_back("complete");
            // Replaces the entry from inside its own delivery, while Update still has 1.6 s of the
            // delta left.
            state.SetAnimation(0, "blink", false);
        }
    });
    state.Update(2.6f);
    // Were the rest of the delta still played, a second "start" would follow here.
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "step", "step", "complete"}));
    ASSERT_NE(state.current(0), nullptr);
    EXPECT_EQ(state.current(0)->animationName(), "blink");
    EXPECT_EQ(state.current(0)->trackTime(), 0);
    state.Update(0.1f);
    EXPECT_NEAR(state.current(0)->trackTime(), 0.1, 1e-6);
}

TEST_F(SkeletonTest, TrackTimeScaleZeroHoldsTheFirstPose) {
    auto data = TestData();
    AnimationState state(data);
    Skeleton skeleton(data);
    Journal j;
    j.Attach(state);
    TrackEntry* e = state.SetAnimation(0, "swing", true);
    // Each Update now adds 0.1 x 0 to the track time.
    e->timeScale = 0;
    for (int i = 0; i < 10; ++i)
        state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_EQ(e->trackTime(), 0);
    EXPECT_FLOAT_EQ(ArmRotation(skeleton), 90);
    // The event at time 0 is due without any movement, but only once over the ten updates.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start"}));
    // Raising the scale moves the held entry on from where it stood: 0.25 x 2 = 0.5.
    e->timeScale = 2;
    state.Update(0.25f);
    EXPECT_DOUBLE_EQ(e->trackTime(), 0.5);
}

} // namespace
