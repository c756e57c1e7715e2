/*
 * Checks how groups of beams answer for their members: standing groups by index, sweeping groups
 * by moving beams to markers. SetUp builds a whole boss world, then each test starts a group, runs
 * game time to a chosen moment and looks at the beams there. Those moments follow the beams'
 * default timing and must change with it.
 */
#include "BossWorld.h"

namespace {

using bosstest::BossWorld;

class BeamGroupsTest : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        MakeBossWorld();
    }
};

TEST_F(BeamGroupsTest, StandingGroupsCountAndOrderTheirChildrenAndResetEveryOne) {
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        auto* group = Group<game::VerticalBeams>("group" + std::to_string(count), nullptr, count);
        Step();
        EXPECT_EQ(group->GetChildBeamCount(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(group->GetChildBeam(i)->object().name(),
                      "group" + std::to_string(count) + std::to_string(i));
        EXPECT_EQ(group->GetChildBeam(-1), nullptr);
        EXPECT_EQ(group->GetChildBeam(count), nullptr);
        for (int i = 0; i < count; ++i)
            group->GetChildBeam(i)->Show();
        Run(3);
        group->ResetAllChild();
        for (int i = 0; i < count; ++i)
            EXPECT_FALSE(group->GetChildBeam(i)->object().activeSelf());
    }
}

TEST_F(BeamGroupsTest, SweepsReadTheirTargetsWhenCalledAndTheSidewaysPairWaitsForTheRightBeam) {
    // Left's 5 s against right's 4 s makes the two answers differ, so a Move that returned left's
    // duration would fail.
    verticalMove->left->duration = 5;
    EXPECT_FLOAT_EQ(verticalMove->Move(), 4.0f) << "the right beam's duration";
    Run(6.6f);
    EXPECT_FALSE(verticalMove->right->object().activeSelf()) << "right's sweep is over";
    verticalMove->ResetAllChild();

    verticalMove->rightTarget->transform().SetPosition({110, 50, 0});
    horizontalMove->target->transform().SetPosition({100, 40, 0});
    verticalMove->Move();
    horizontalMove->Move();
    // The downward sweep ends near 4.02 s and puts its beam back home, so 3.9 s catches it just
    // short of y = 40. Another 2.5 s gives 6.4 s, just before the sideways sweep ends near 6.51 s.
    Run(3.9f);
    EXPECT_NEAR(horizontalMove->beam->transform().position().y, 40, 0.2f) << "almost at the new target";
    Run(2.5f);
    EXPECT_NEAR(verticalMove->right->transform().position().x, 110, 0.1f);
    horizontalMove->ResetAllChild();
    EXPECT_FALSE(horizontalMove->beam->object().activeSelf());
}

} // namespace
