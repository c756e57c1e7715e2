// The game's own skeletons under assets/skeletons: every state the character and the boss are asked
// to play exists, loops close on themselves, and the timings the game counts on hold.

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonJson.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace bb;

namespace {

// Reads from the source tree, so the result does not depend on the working directory. A failed
// load is only recorded here, and callers assert on the returned pointer before using it.
std::shared_ptr<const SkeletonData> Load(const std::string& name) {
    const auto file = std::filesystem::path(BUGBOUND_SOURCE_DIR) / "assets" / "skeletons" / (name + ".json");
    SkeletonLoadResult r = LoadSkeletonFile(file);
    EXPECT_TRUE(r.ok()) << r.status.message();
    return r.data;
}

// One expected animation; loops decides whether its end must match its start.
struct State {
    const char* name;
    bool loops;
};

// Names must match the file letter for letter. The number of rows is also compared with the number
// of animations in the file, so a new animation needs a new row.
const State kPlayerStates[] = {{"idel", true},  {"walk", true},  {"jump1", true},
                               {"jump2", true}, {"jump3", true}, {"die1", false},
                               {"die2", true},  {"D", true},     {"bug", true}};
// The four idles loop, while the attacks and hits play once and so may end in a different pose
// than they began.
const State kBossStates[] = {{"idel", true},    {"idel2", true},    {"idel3", true},    {"idel4", true},
                             {"attack", false}, {"attack2", false}, {"attack3", false}, {"hit", false},
                             {"hit2", false},   {"hit3", false},    {"hit4-die", false}};

// Keys are sampled as floats, so equal poses are compared with a small tolerance.
bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}
// Alpha counts too, so a fade that does not return to its first value is a visible jump.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// A looping animation must end where it starts, or the loop visibly jumps.
void ExpectSeamless(const AnimationData& a) {
    SCOPED_TRACE(a.name);
    // A timeline without keys is skipped, as it has no first and last value to compare.
    for (const BoneTimeline& t : a.bones) {
        if (!t.rotate.empty()) { // whole turns count as none
            // remainder maps the difference to -180..180: a turn from 0 to 360 gives 0, while one
            // from 0 to 350 gives -10 and fails.
            const float turn =
                std::remainder(SampleKeys(t.rotate, a.duration) - SampleKeys(t.rotate, 0), 360.0f);
            EXPECT_NEAR(turn, 0, 1e-3) << t.bone;
        }
        if (!t.translate.empty()) {
            EXPECT_TRUE(Near(SampleKeys(t.translate, 0), SampleKeys(t.translate, a.duration))) << t.bone;
        }
        if (!t.scale.empty()) {
            EXPECT_TRUE(Near(SampleKeys(t.scale, 0), SampleKeys(t.scale, a.duration))) << t.bone;
        }
    }
    for (const SlotTimeline& t : a.slots) {
        if (!t.color.empty()) {
            EXPECT_TRUE(Near(SampleKeys(t.color, 0), SampleKeys(t.color, a.duration))) << t.slot;
        }
    }
}

// Plays `state` through and checks that every pose on the way draws something, with finite numbers.
void ExpectDrawable(const std::shared_ptr<const SkeletonData>& data, const char* state,
                    const Skin* skin = nullptr) {
    SCOPED_TRACE(state);
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    // Comes after SetSkin so that the slots take their attachments from the chosen skin.
    skeleton.SetSlotsToSetupPose();
    AnimationState animation(data);
    // Played without looping even for looping states, so the last sample shows the end pose and
    // not a wrapped first one.
    ASSERT_NE(animation.SetAnimation(0, state, false), nullptr);
    const float duration = animation.current(0)->duration();
    // 21 poses in 20 equal steps. Apply runs before Update, so the first pose is at time 0 and the
    // last at the full duration; a 1.8 s attack is sampled every 0.09 s.
    for (int i = 0; i <= 20; ++i) {
        animation.Apply(skeleton);
        std::vector<SkeletonDrawItem> items;
        skeleton.CollectDrawItems(Affine{}, items);
        EXPECT_GE(items.size(), 5u) << "at " << i * duration / 20;
        for (const SkeletonDrawItem& item : items) {
            // A point off the origin brings the matrix's scale and rotation into the result along
            // with its translation, so a NaN or infinity in any of them shows.
            const Vec3 p = item.world.TransformPoint({1, 1, 0});
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << item.shape->name;
        }
        animation.Update(duration / 20);
    }
}

TEST(AuthoredSkeletons, ThePlayerHasItsNineStatesAndTheyPlay) {
    auto player = Load("player");
    ASSERT_TRUE(player);
    for (const State& s : kPlayerStates) {
        const AnimationData* a = player->FindAnimation(s.name);
        ASSERT_NE(a, nullptr) << s.name;
        EXPECT_GT(a->duration, 0) << s.name;
        if (s.loops) ExpectSeamless(*a);
        ExpectDrawable(player, s.name);
        // Played again in the FZT skin, because a state can draw well in one look and lack parts
        // in the other.
        ExpectDrawable(player, s.name, player->FindSkin("FZT"));
    }
    // "bug" and "D" end a frozen sequence at their first completion: they must be short.
    EXPECT_LT(player->FindAnimation("bug")->duration, 1);
    EXPECT_LT(player->FindAnimation("D")->duration, 1);
    // Together with the lookups above, this shows that the file holds no animation beyond the
    // table.
    EXPECT_EQ(player->animations.size(), std::size(kPlayerStates));
}

TEST(AuthoredSkeletons, TheCloneSkinChangesTheLookOfEveryBodyPart) {
    auto player = Load("player");
    ASSERT_TRUE(player);
    const Skin* fzt = player->FindSkin("FZT");
    ASSERT_NE(fzt, nullptr);
    // Both skeletons share one data object, so equal indices mean the same slot, and differing
    // attachments can only come from the skin.
    Skeleton normal(player), clone(player);
    clone.SetSkin(fzt);
    clone.SetSlotsToSetupPose();
    int changed = 0;
    for (std::size_t i = 0; i < normal.slots().size(); ++i) {
        const Slot& a = normal.slots()[i];
        const Slot& b = clone.slots()[i];
        // A slot must be filled in both looks or empty in both; otherwise a clone would gain or
        // lose a part.
        ASSERT_EQ(a.attachment == nullptr, b.attachment == nullptr) << a.data->name;
        if (!a.attachment) continue;
        // Compares pointers: the skin must bring its own attachment and not fall back to the
        // normal one.
        EXPECT_NE(a.attachment, b.attachment) << a.data->name << " looks the same on a clone";
        // Attachments may differ in shape alone, so colour changes are counted separately and only
        // a minimum is required.
        changed += a.attachment->color != b.attachment->color;
    }
    EXPECT_GE(changed, 10);
    // Every attachment an animation switches to exists in the clone's look too (or falls back).
    for (const AnimationData& a : player->animations) {
        for (const SlotTimeline& t : a.slots) {
            for (const AttachmentKey& k : t.attachment) {
                // A key with an empty name refers to no attachment, so there is nothing to look
                // up.
                if (!k.name.empty()) {
                    EXPECT_NE(clone.GetAttachment(t.slot, k.name), nullptr) << a.name << " " << k.name;
                }
            }
        }
    }
}

TEST(AuthoredSkeletons, TheBossHasItsElevenStatesWithTheTimingsTheFightCountsOn) {
    auto boss = Load("boss");
    ASSERT_TRUE(boss);
    for (const State& s : kBossStates) {
        const AnimationData* a = boss->FindAnimation(s.name);
        ASSERT_NE(a, nullptr) << s.name;
        if (s.loops) ExpectSeamless(*a);
        ExpectDrawable(boss, s.name);
    }
    EXPECT_EQ(boss->animations.size(), std::size(kBossStates));
    // Time of the first such event in the animation, or -1 if it has none. The animation must
    // exist, which the loop above has already asserted for each boss state.
    auto eventAt = [&](const char* animation, const char* event) {
        const AnimationData* a = boss->FindAnimation(animation);
        for (const EventKey& k : a->events) {
            // Keys store an index into the skeleton's event list, not a name.
            if (boss->events[static_cast<std::size_t>(k.event)].name == event) return k.time;
        }
        return -1.0f;
    };
    for (const char* attack : {"attack", "attack2", "attack3"}) {
        EXPECT_FLOAT_EQ(boss->FindAnimation(attack)->duration, 1.8f) << attack;
        // Fails for a missing event, which gives -1, and for one at time 0, which would leave no
        // wind-up before the shot.
        EXPECT_GT(eventAt(attack, "fire"), 0) << attack;
    }
    for (const char* hit : {"hit", "hit2", "hit3"})
        EXPECT_FLOAT_EQ(boss->FindAnimation(hit)->duration, 0.8f) << hit;
    const AnimationData* die = boss->FindAnimation("hit4-die");
    // The event sits on the very last moment, so it must not be moved when the animation is
    // lengthened without moving its end.
    EXPECT_FLOAT_EQ(eventAt("hit4-die", "dieDone"), die->duration);
}

TEST(AuthoredSkeletons, EachHitOpensOneMoreCrackThatTheNextPhaseKeeps) {
    auto boss = Load("boss");
    ASSERT_TRUE(boss);
    struct Case {
        const char* animation;
        int cracks; // shown at its end
    };
    // Each hit raises the count by one, and the idle and attack that follow show the same number:
    // hit gives 1, then idel2 and attack2 keep 1.
    const Case cases[] = {{"idel", 0},    {"attack", 0}, {"hit", 1},     {"idel2", 1},
                          {"attack2", 1}, {"hit2", 2},   {"idel3", 2},   {"attack3", 2},
                          {"hit3", 3},    {"idel4", 3},  {"hit4-die", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        // A new skeleton per case, so a crack has to come from the animation itself and cannot be
        // left over from the one before.
        Skeleton skeleton(boss);
        AnimationState state(boss);
        state.SetAnimation(0, c.animation, false);
        // Ten seconds run well past the 1.8 s attacks and 0.8 s hits; without looping the last
        // frame is held.
        state.Update(10);
        state.Apply(skeleton);
        int shown = 0;
        for (const char* crack : {"crack1", "crack2", "crack3"})
            shown += skeleton.FindSlot(crack)->attachment != nullptr;
        EXPECT_EQ(shown, c.cracks);
    }
}

} // namespace
