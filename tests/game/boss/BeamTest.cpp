/*
 * Pins down the timetable of a single beam: a faint warning, a lethal period, then hiding or
 * returning home. SetUp makes one beam and notes its home position; the tests start an attack and
 * let Sample step the engine in 0.01 s frames, turning what it sees into a Trace of first
 * occurrences that ExpectAt compares with the expected seconds. Resets in mid-attack, reduced
 * flashing and a character standing in the beam are checked against the same timetable.
 */
#include "BossWorld.h"
#include "game/options/GameOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using bosstest::BossWorld;

class BeamTest : public BossWorld {
protected:
    static constexpr float kFine = 0.01f;

    void SetUp() override {
        BossWorld::SetUp();
        MakeBossWorld();
        beam = MakeBeam("beam", nullptr, {50, 50});
        Step();
        // Taken as a world position after the first frame; every later check for movement or
        // return compares with it.
        home = beam->transform().position();
    }

    // What one attack did, in seconds after the call, sampled every 0.01 s for `seconds`.
    struct Trace {
        std::optional<float> lethalFrom, lethalTo, hiddenAt, movedAt;
    };
    // Steps first, then calls `at`, then records, so t = 0.01 is the state after one frame and the
    // callback sees the same state as the trace. Only the first edge of each kind is kept. The
    // beam counts as harmless before the first sample, so one that is lethal already would give
    // lethalFrom = 0.01, and one never shown would give hiddenAt = 0.01.
    Trace Sample(float seconds, const std::function<void(float)>& at = {}) {
        Trace trace;
        bool wasLethal = false;
        for (int i = 1; i <= static_cast<int>(seconds / kFine + 0.5f); ++i) {
            engine->Step(kFine);
            // Multiplied out from i instead of summed, so rounding errors do not pile up over 750
            // frames.
            const float t = static_cast<float>(i) * kFine;
            if (at) at(t);
            const bool lethal = beam->lethal();
            if (lethal && !wasLethal && !trace.lethalFrom) trace.lethalFrom = t;
            if (!lethal && wasLethal && !trace.lethalTo) trace.lethalTo = t;
            wasLethal = lethal;
            if (!beam->object().activeSelf() && !trace.hiddenAt) trace.hiddenAt = t;
            const bb::Vec3 p = beam->transform().position();
            if (!trace.movedAt && (std::abs(p.x - home.x) > 1e-3f || std::abs(p.y - home.y) > 1e-3f))
                trace.movedAt = t;
        }
        return trace;
    }

    game::Beam* beam = nullptr;
    bb::Vec3 home{};
};

// An empty `expected` means the event must not happen at all. Otherwise the tolerance of 0.015 s
// accepts a shift of one 0.01 s sample but not of two.
void ExpectAt(const std::optional<float>& seen, std::optional<float> expected, const char* what) {
    if (!expected) {
        EXPECT_FALSE(seen) << what << " at " << seen.value_or(0);
        return;
    }
    ASSERT_TRUE(seen) << what << " never happened";
    EXPECT_NEAR(*seen, *expected, 0.015f) << what;
}

TEST_F(BeamTest, TheFirstFrameHidesTheBeamHarmlessAndItBreathes) {
    EXPECT_FALSE(beam->object().activeSelf());
    EXPECT_FALSE(beam->GetComponent<bb::BoxCollider2D>()->enabled());
    EXPECT_NEAR(beam->alpha(), 0.05f, 1e-4f);
    EXPECT_EQ(beam->originalPosition(), home);
    Run(0.86f);
    EXPECT_NEAR(beam->transform().localScale().x, 0.86f, 0.01f) << "the pulse runs while hidden";
}

TEST_F(BeamTest, EachAttackReturnsItsWaitAndIsLethalExactlyWhileItsCollider) {
    struct Case {
        const char* name;
        std::function<float()> attack;
        float returned;
        std::optional<float> lethalFrom, lethalTo, hiddenAt, movedAt;
        bool shownAtEnd;
        float alphaAtEnd;
    };
    // The returned wait is not always the length of the attack: MoveX returns 4 s, yet its beam
    // stays lethal until 6.51 s. Sideways, the beam is lethal for 2 s before it moves at 4.52 s;
    // MoveY turns lethal at 2.02 s and moves one sample later. MoveY has no hiddenAt because it
    // leaves the beam shown at full alpha.
    const Case cases[] = {
        {"Show", [&] { return beam->Show(); }, 5.0f, 2.51f, 4.51f, 5.01f, std::nullopt, false, 0.01f},
        {"MoveX", [&] { return beam->MoveX(home.x + 6); }, 4.0f, 2.51f, 6.51f, 6.51f, 4.52f, false, 0.01f},
        {"MoveY", [&] { return beam->MoveY(home.y - 6); }, 4.0f, 2.02f, 4.02f, std::nullopt, 2.03f, true,
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool warnedFaintly = false;
        EXPECT_FLOAT_EQ(c.attack(), c.returned);
        const Trace trace = Sample(7.5f, [&](float t) {
            if (t > 0.5f && t < 1.9f && beam->object().activeSelf() && !beam->lethal())
                warnedFaintly = beam->alpha() <= 0.5f && beam->alpha() >= 0.3f;
        });
        EXPECT_TRUE(warnedFaintly) << "a faint, harmless warning first";
        ExpectAt(trace.lethalFrom, c.lethalFrom, "lethal from");
        ExpectAt(trace.lethalTo, c.lethalTo, "harmless again");
        ExpectAt(trace.hiddenAt, c.hiddenAt, "hidden");
        ExpectAt(trace.movedAt, c.movedAt, "sweep start");
        EXPECT_EQ(beam->object().activeSelf(), c.shownAtEnd);
        EXPECT_NEAR(beam->alpha(), c.alphaAtEnd, 1e-3f);
        EXPECT_EQ(beam->transform().position(), home) << "back home";
        // MoveY leaves the beam visible, so the reset gives whatever follows the same hidden
        // start.
        beam->ResetBeam();
        Step();
    }
}

TEST_F(BeamTest, WithReducedFlashingNoAttackFlashesToFullAlphaYetWarningAndLethalStayApartOnTheSameTimes) {
    beam->glow = engine->CreateObject("glow")->AddComponent<bb::SpriteRenderer>();
    struct Case {
        const char* name;
        std::function<float()> attack;
        float lethalFrom;
    };
    const Case cases[] = {
        {"Show", [&] { return beam->Show(); }, 2.51f},
        {"MoveX", [&] { return beam->MoveX(home.x + 6); }, 2.51f},
        {"MoveY", [&] { return beam->MoveY(home.y - 6); }, 2.02f},
    };
    for (bool soft : {false, true}) {
        game::Options().reducedFlashing = soft;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (soft ? ", reduced flashing" : ""));
            c.attack();
            // The minima start at 1 and would stay there if the beam never became lethal; the
            // lethalFrom check below rules that case out.
            float warning = 0, brightest = 0, dimmestLethal = 1, glow = 1;
            const Trace trace = Sample(7.5f, [&](float t) {
                if (!beam->object().activeSelf()) return;
                if (t > 0.5f && t < 1.9f) warning = std::max(warning, beam->alpha());
                brightest = std::max(brightest, beam->alpha());
                if (!beam->lethal()) return;
                dimmestLethal = std::min(dimmestLethal, beam->alpha());
                glow = std::min(glow, beam->glow->color.a);
            });
            ExpectAt(trace.lethalFrom, c.lethalFrom, "lethal from");
            if (soft) {
                EXPECT_LE(brightest, 0.8f + 1e-3f) << "no full-alpha flash";
            } else {
                EXPECT_NEAR(brightest, 1.0f, 1e-3f);
            }
            // With reduced flashing the lethal alpha is capped at about 0.8, so this gap also
            // keeps the warning at or below about 0.55.
            EXPECT_GE(dimmestLethal - warning, 0.25f) << "the lethal beam stands apart from its warning";
            EXPECT_GT(glow, 0.4f) << "and glows";
            beam->ResetBeam();
            Step();
        }
    }
}

TEST_F(BeamTest, AResetMidSequenceStopsItWithoutItsEndAndKeepsTheFirstHome) {
    beam->MoveY(home.y - 6);
    // MoveY is lethal from 2.02 s to 4.02 s, so 3 s stops it in the middle of its sweep. The
    // checks after the reset run without another step: the reset must act within the call.
    Sample(3);
    ASSERT_TRUE(beam->lethal());
    beam->ResetBeam();
    EXPECT_FALSE(beam->lethal());
    EXPECT_FALSE(beam->object().activeSelf());
    EXPECT_EQ(beam->transform().position(), home);
    const Trace after = Sample(3);
    EXPECT_FALSE(after.lethalFrom);
    EXPECT_FALSE(beam->object().activeSelf()) << "MoveY's end step would have shown it again";
    EXPECT_NEAR(beam->alpha(), 0.05f, 1e-3f);

    // A sideways sweep cut at its middle, then a whole one: it starts and ends at the first home.
    beam->MoveX(home.x + 6);
    // The sideways sweep runs from about 4.5 s to 6.5 s, so 5.5 s is halfway, well away from home.
    Sample(5.5f);
    ASSERT_GT(beam->transform().position().x, home.x + 1);
    beam->ResetBeam();
    EXPECT_EQ(beam->originalPosition(), home);
    std::optional<float> xAtSweepStart;
    beam->MoveX(home.x + 6);
    // The first sample from 4.5 s on comes just before the movement becomes visible at 4.52 s, so
    // it shows where the sweep starts. If the cut sweep had left its place behind as the new home,
    // this x would be off. The 7 s also cover the return at the end.
    Sample(7, [&](float t) {
        if (!xAtSweepStart && t >= 4.5f) xAtSweepStart = beam->transform().position().x;
    });
    ASSERT_TRUE(xAtSweepStart);
    EXPECT_NEAR(*xAtSweepStart, home.x, 1e-3f);
    EXPECT_EQ(beam->transform().position(), home);
}

TEST_F(BeamTest, ACharacterInsideABeamDiesOnlyOnceItsColliderIsOn) {
    game::Beam* onPlayer = MakeBeam("onPlayer", nullptr, {0, 1});
    Step();
    onPlayer->Show();
    // Show turns lethal at about 2.5 s: 2.3 s is still warning, and the 0.4 s after it reach 2.7
    // s.
    Run(2.3f);
    EXPECT_FALSE(RoleOf().IsDie) << "the warning does not kill";
    EXPECT_EQ(saves->playerData().DieCount, 0);
    Run(0.4f);
    EXPECT_GE(saves->playerData().DieCount, 1) << "lethal once its collider is on";
}

} // namespace
