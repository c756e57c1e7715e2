/*
 * Checks the easing curves as pure functions from progress to eased progress, and the mapping
 * between eases and their names. A table gives the middle value of each ease, and one loop
 * compares the curves with it and pins both ends. Quarter points then cover what the middle cannot
 * show, and the last test walks the enum by number to send each name there and back.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>

namespace bb {
namespace {

struct EaseCase {
    Ease ease;
    float half; // worked out by hand from the textbook formulas
};

// Each In and Out pair adds up to 1, as Out is In turned around: InBack gives 2.70158 * 0.125 -
// 1.70158 * 0.25 = -0.0876975 and OutBack 1.0876975. Keep that in mind when adding a row.
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryEaseMatchesItsFormulaAtStartMiddleAndEnd) {
    // A new ease without a row here stops the build instead of going untested.
    static_assert(std::size(kEaseCases) == kEaseCount, "one row per named ease");
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, since a tween has to start and land on its values without
        // rounding; only the middle gets a tolerance.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
        // Outside 0..1 the curve holds its ends.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 3), 1.0f);
    }
}

TEST(Ease, QuarterPointsTellInFromOutAndInOut) {
    // The in-out forms all give 0.5 in the middle, just as Linear does, so only other points tell
    // them apart. InOutQuad at 0.25 is 2 * 0.0625 = 0.125.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.25f), 0.47265625f, 1e-6f);
    // The curves stay continuous through the middle of the in-out forms.
    for (Ease e : {Ease::InOutQuad, Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                   Ease::InOutElastic, Ease::InOutBounce}) {
        // InOutCirc is vertical at the middle: these two inputs, 0.00002 apart, already differ by
        // about 0.0063, so the tolerance cannot be much tighter.
        EXPECT_NEAR(Evaluate(e, 0.49999f), Evaluate(e, 0.50001f), 0.01f) << EaseName(e);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < kEaseCount; ++i) {
        // The cast relies on the enum values running from 0 to kEaseCount - 1 without gaps.
        const Ease e = static_cast<Ease>(i);
        ASSERT_FALSE(EaseName(e).empty());
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    EXPECT_EQ(EaseFromName("InOutQuad"), Ease::InOutQuad);
    // Names match by exact case and in full, and a failed lookup gives nullopt rather than a
    // default ease.
    EXPECT_EQ(EaseFromName("inoutquad"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
    EXPECT_EQ(EaseFromName("OutQuadX"), std::nullopt);
}

} // namespace
} // namespace bb
