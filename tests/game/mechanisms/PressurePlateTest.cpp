/*
 * Checks how a pressure plate steps from whole to cracked to broken as characters get on and off,
 * and how it returns after its delay. Two tests call Pressure and Unpressure directly with bare
 * roles, which isolates the status steps from physics. The last one lets real characters press the
 * plate through their foot rays. The outcome is read from the one look that is active, the
 * collider's enabled flag and the log. The return runs on real time, at 0.02 s a frame.
 */
#include "game/mechanisms/PressurePlate.h"

#include "engine/core/Time.h"
#include "game/support/PlayerWorld.h"

namespace {

using game::PressurePlate;
using game::PressurePlateStatus;
using gametest::PlayerWorld;

class PressurePlateTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakeWorld();
        // The player's movement must have the Trap layer in its mask to find plates, which are
        // built on that layer. Clones have their own movement component and need the same setting.
        Movement().trapLayer = bb::LayerMask::GetMask({"Trap"});
    }

    // A plate 2 wide whose top is at y = 2.15, on the Trap layer, with its three looks.
    PressurePlate* MakePlate(PressurePlateStatus status, float delay, float x = 4) {
        bb::SceneObject* o = MakeBox("Plate", {x, 2}, {2, 0.3f}, "Trap");
        auto* plate = o->AddComponent<PressurePlate>();
        plate->status = status;
        plate->delay = delay;
        // Pairs each look field with the name of the child that fills it. Look finds the children
        // by these names, so the two lists have to agree.
        for (auto [field, name] :
             {std::pair{&plate->all, "all"}, {&plate->half, "half"}, {&plate->noMore, "noMore"}}) {
            bb::SceneObject* look = engine->CreateObject(name);
            look->SetParent(o, false);
            *field = look;
        }
        return plate;
    }
    // Has no collider or movement of its own, so it cannot press a plate by standing on it.
    game::Role& BareRole(const std::string& name) {
        return *engine->CreateObject(name)->AddComponent<game::Role>();
    }
    // The look shown, "" for none or more than one.
    static std::string Look(PressurePlate* plate) {
        std::string shown;
        for (const char* name : {"all", "half", "noMore"}) {
            if (!plate->object().FindChild(name)->activeSelf()) continue;
            if (!shown.empty()) return "";
            shown = name;
        }
        return shown;
    }
    static bool Solid(PressurePlate* plate) {
        return plate->object().GetComponent<bb::BoxCollider2D>()->enabled();
    }
};

TEST_F(PressurePlateTest, CharactersStepThePlateOnAndOffAndABrokenPlateIgnoresThemUntilItReturns) {
    // Each step: who does what, then the plate's status and look.
    enum class Act { PressP, PressC, UnpressP, UnpressC, VanishC };
    struct Move {
        Act act;
        const char* look;
    };
    struct Case {
        const char* name;
        PressurePlateStatus start;
        std::vector<Move> moves;
    };
    // In the first case the second press by P changes nothing, because a character already counted
    // is not counted again; the clone is a second character and breaks the plate. In the last case
    // P steps the plate back from cracked to whole without having pressed it, so Unpressure does
    // not require a counted character.
    const Case cases[] = {
        {"one carried, two break it",
         PressurePlateStatus::All,
         {{Act::PressP, "half"},
          {Act::PressP, "half"},
          {Act::PressC, "noMore"},
          {Act::UnpressP, "noMore"},
          {Act::PressP, "noMore"}}},
        {"a cracked plate breaks under one", PressurePlateStatus::Half, {{Act::PressC, "noMore"}}},
        {"stepping off steps it back",
         PressurePlateStatus::All,
         {{Act::PressP, "half"}, {Act::UnpressP, "all"}}},
        {"a vanished clone steps it back the next frame",
         PressurePlateStatus::All,
         {{Act::PressC, "half"}, {Act::VanishC, "all"}}},
        {"a cracked plate after a vanished clone",
         PressurePlateStatus::Half,
         {{Act::UnpressP, "all"}, {Act::PressC, "half"}, {Act::VanishC, "all"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressurePlate* plate = MakePlate(c.start, 1);
        game::Role& p = BareRole("P");
        game::Role* clone = &BareRole("C");
        Step();
        for (const Move& m : c.moves) {
            switch (m.act) {
            case Act::PressP:
                plate->Pressure(p);
                break;
            case Act::PressC:
                plate->Pressure(*clone);
                break;
            case Act::UnpressP:
                plate->Unpressure(p);
                break;
            case Act::UnpressC:
                plate->Unpressure(*clone);
                break;
            case Act::VanishC:
                engine->Destroy(&clone->object());
                // The clone is still noticed in the frame that destroys it, so the plate steps
                // back one frame later.
                Step(); // gone at the end of this frame
                EXPECT_NE(Look(plate), m.look) << "not before the frame after";
                Step();
                break;
            }
            EXPECT_EQ(Look(plate), m.look);
            EXPECT_EQ(Solid(plate), std::string(m.look) != "noMore");
        }
        if (Look(plate) == "noMore") {
            EXPECT_EQ(plate->countedCount(), 0) << "breaking empties the list";
            // The delay is 1 s: 45 frames make 0.9 s, still broken, and 10 more make 1.1 s, by
            // which time it is back.
            Step(45);
            EXPECT_EQ(Look(plate), "noMore");
            Step(10);
            EXPECT_EQ(plate->status, c.start) << "back in its starting status after the delay";
            EXPECT_TRUE(Solid(plate));
            EXPECT_EQ(plate->countedCount(), 0);
        }
        engine->Destroy(&plate->object());
        engine->Destroy(&p.object());
        Step();
    }
}

TEST_F(PressurePlateTest, TheReturnRunsOnRealTimeAlsoAtTimeScaleZeroAndAStepBelowAllKeepsTheLooks) {
    PressurePlate* plate = MakePlate(PressurePlateStatus::Half, 1);
    game::Role& p = BareRole("P");
    Step();
    plate->Pressure(p);
    ASSERT_EQ(Look(plate), "noMore");
    bb::Time::SetTimeScale(0);
    // 49 frames are 0.98 s and 2 more make 1.02 s, either side of the 1 s delay. A timer on scaled
    // time would not move at all here.
    Step(49);
    EXPECT_EQ(Look(plate), "noMore");
    Step(2);
    bb::Time::SetTimeScale(1);
    EXPECT_EQ(Look(plate), "half");

    // Cleared so that the exact comparison below sees the lines of the two Unpressure calls and
    // nothing from the break and return.
    log.clear();
    plate->Unpressure(p);
    plate->Unpressure(p);
    // The plate came back as Half, so the first call takes it to All, which is 0, and the second
    // to -1.
    EXPECT_EQ(static_cast<int>(plate->status), -1) << "stepped back past All, as reported";
    EXPECT_EQ(Look(plate), "all") << "a status outside the enumeration leaves the looks as they were";
    EXPECT_TRUE(Solid(plate));
    EXPECT_EQ(Lines(bb::LogLevel::Info), (std::vector<std::string>{"Unpressure", "All", "Unpressure", "-1"}));
}

TEST_F(PressurePlateTest, ThePlayerAloneCrossesAOneCharacterPlateButItBreaksUnderPlayerAndCloneAndBoth) {
    PressurePlate* plate = MakePlate(PressurePlateStatus::All, 1.5f);
    // The plate spans x from 3 to 5 with its top at 2.15, so the player at 3.5 and the clone at
    // 4.5 both start just above it.
    player->transform().SetPosition({3.5f, 2.2f, 0});
    Step();
    StartGame();
    player->transform().SetPosition({3.5f, 2.2f, 0});
    Step(10);
    EXPECT_EQ(Look(plate), "half") << "the foot rays press it";
    EXPECT_NEAR(player->transform().position().y, 2.15f, 0.05f) << "and it carries the player";
    EXPECT_EQ(Count(bb::LogLevel::Info, "Pressure"), 1) << "counted once while standing";

    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {4.5f, 2.2f, 0}, true);
    Movement(clone).trapLayer = bb::LayerMask::GetMask({"Trap"});
    Step(3);
    EXPECT_EQ(Look(plate), "noMore");
    // With the 3 frames before, this makes 0.86 s, long enough to fall and short of the 1.5 s
    // return. The next 40 bring it to 1.66 s, past the return.
    Step(40);
    EXPECT_LT(player->transform().position().y, 0.1f) << "both fell through";
    EXPECT_LT(clone->transform().position().y, 0.1f);
    EXPECT_EQ(Count(bb::LogLevel::Info, "Unpressure"), 0) << "leaving a broken plate sends nothing it heeds";
    Step(40);
    EXPECT_EQ(Look(plate), "all") << "back 1.5 s after breaking";
}

} // namespace
