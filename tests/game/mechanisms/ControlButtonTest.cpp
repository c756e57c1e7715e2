/*
 * Drives control buttons of the Close, Press, Delay and Twins types and checks the lights,
 * pictures, sounds and save records they leave behind. Each test builds pedestals and buttons by
 * hand, wires the pedestals into a button's two lists, then steps frames while characters move or
 * while it calls Press and Unpress itself. Releasing a button lights its opened list and darkens
 * its closed list, and pressing swaps the two. Results are read back from the scene objects, the
 * log and the save data. Buttons and pedestals need one frame before a test reads them, because
 * the released configuration is applied then, and tests that rely on walking characters must also
 * start the game.
 */
#include "game/mechanisms/ControlButton.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/ClearProgramLight.h"
#include "game/mechanisms/ClearProgramLightPedestal.h"
#include "game/support/PlayerWorld.h"

namespace {

using game::ClearProgramType;
using game::ControlButton;
using gametest::PlayerWorld;

class ControlButtonTest : public PlayerWorld {
protected:
    // The base SetUp comes first because MakeWorld and the object creation below work on the
    // engine and world it prepares.
    void SetUp() override {
        PlayerWorld::SetUp();
        MakeWorld();
        engine->CreateObject("AudioManager")->AddComponent<game::AudioManager>();
    }

    // A pedestal at x whose light (its first child, left unset on the pedestal) is a lethal
    // trigger across the floor.
    game::ClearProgramLightPedestal* MakePedestal(const std::string& name, float x) {
        bb::SceneObject* stand = engine->CreateObject(name);
        stand->transform().SetLocalPosition({x, 0, 0});
        auto* pedestal = stand->AddComponent<game::ClearProgramLightPedestal>();
        // The box is 3 high and centred at 1.5, so it stands from the floor up to 3 and a
        // character cannot pass without touching it. It is placed at world x before being
        // parented; the clone test relies on it staying there, since it walks a clone to x = 8 to
        // meet the light of a pedestal at 8.
        bb::SceneObject* light =
            MakeBox(name + "Light", {x, 1.5f}, {0.3f, 3}, "Hazard", true, "ClearProgramLight");
        // The light has to be the stand's first child, because Lit reads the front of the child
        // list. A child added before it would make the light checks look at the wrong object.
        light->SetParent(stand);
        light->AddComponent<bb::SpriteRenderer>();
        light->AddComponent<game::ClearProgramLight>();
        return pedestal;
    }

    // A button trigger at x with its two pictures and one pedestal in each list.
    ControlButton* MakeButton(const std::string& name, float x, ClearProgramType type,
                              game::ClearProgramLightPedestal* opened,
                              game::ClearProgramLightPedestal* closed) {
        // The trigger is 0.4 high and centred at 0.2, so it lies flat on the floor. That centre
        // also ends up in the save key: a button named "Close" at x = 4 is stored under
        // "Close(4.00, 0.20, 0.00)".
        bb::SceneObject* o = MakeBox(name, {x, 0.2f}, {1, 0.4f}, "Trigger", true, "ControlButton");
        auto* button = o->AddComponent<ControlButton>();
        // The names "unpress" and "press" matter, since LooksPressed finds the pictures by name
        // and not through the button's fields.
        bb::SceneObject* unpress = engine->CreateObject("unpress");
        unpress->SetParent(o, false);
        bb::SceneObject* press = engine->CreateObject("press");
        press->SetParent(o, false);
        button->_unpress = unpress;
        button->_press = press->AddComponent<bb::SpriteRenderer>();
        // A null pedestal leaves that list empty, so the button makes one sound less per switch.
        // Tests that count sounds depend on this.
        if (opened) button->_clearOpenedProgram.push_back(opened);
        if (closed) button->_clearClosedProgram.push_back(closed);
        button->_clearProgramType = type;
        return button;
    }

    // Needs a pedestal with at least one child, as front() on an empty list is undefined.
    static bool Lit(game::ClearProgramLightPedestal* p) {
        return p->object().children().front()->activeSelf();
    }
    // Checks both pictures, so a button that shows the two at once, or neither, does not count as
    // pressed.
    static bool LooksPressed(ControlButton* b) {
        return b->object().FindChild("press")->activeSelf() &&
               !b->object().FindChild("unpress")->activeSelf();
    }
    // Counts over the whole log so far. Tests that want the sounds of one action take the count
    // before it and subtract.
    int Sounds() const { return Count(bb::LogLevel::Info, "SOUND_TRAP_OPEN_CLOSE"); }
    // Builds the key from the button's name and current position, so two buttons with the same
    // name at the same place would share a record. The result is null when nothing was stored.
    std::shared_ptr<game::TrapData> Record(ControlButton* b) {
        const bb::Vec3 p = b->transform().position();
        return saves->gameData().GetTrap(game::Trap::MakeSaveKey(b->object().name(), p));
    }
};

// Each row gives the type, whether Unpress releases it, and whether a press is written to the save
// data. The last four checks follow from the second column: a Press button returns to its first
// look, while Close and Delay keep the pressed one.
TEST_F(ControlButtonTest, EachTypeSwitchesBothListsOnAPressAndReleasesAsItsTypeSays) {
    struct Case {
        ClearProgramType type;
        bool releasedByLeaving;
        bool recorded;
    };
    for (const Case c :
         {Case{ClearProgramType::Close, false, true}, Case{ClearProgramType::Press, true, false},
          Case{ClearProgramType::Delay, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* opened = MakePedestal("Opened", 8);
        auto* closed = MakePedestal("Closed", 10);
        // The type number goes into the name to give each case its own save key. With a shared
        // name, the record stored by the Close case at x = 4 would still be there for the Press
        // and Delay cases.
        ControlButton* button =
            MakeButton("Button" + std::to_string(static_cast<int>(c.type)), 4, c.type, opened, closed);
        // Far longer than the frames stepped here, so a Delay button cannot release itself and
        // blur the check that leaving does not release it.
        button->_delay = 100;
        const int before = Sounds();
        Step();
        // Two sounds because there is one pedestal in each list, and each switched pedestal sounds
        // once.
        EXPECT_EQ(Sounds() - before, 2) << "the first frame applies the released configuration";
        EXPECT_TRUE(Lit(opened));
        EXPECT_FALSE(Lit(closed));
        EXPECT_FALSE(LooksPressed(button));

        button->Press(false);
        EXPECT_TRUE(button->Pressed());
        EXPECT_TRUE(LooksPressed(button));
        EXPECT_FALSE(Lit(opened));
        EXPECT_TRUE(Lit(closed));
        EXPECT_EQ(Record(button) != nullptr, c.recorded);
        if (c.recorded) {
            EXPECT_TRUE(Record(button)->status) << "a Close button stores its press";
        }

        button->Unpress();
        EXPECT_EQ(button->Pressed(), !c.releasedByLeaving);
        EXPECT_EQ(Lit(opened), c.releasedByLeaving);
        EXPECT_EQ(Lit(closed), !c.releasedByLeaving);
        EXPECT_EQ(LooksPressed(button), !c.releasedByLeaving);
        // The next case builds pedestals with the same names at the same places, so the old
        // objects are destroyed and a frame is stepped to let them go.
        for (auto* o : {&button->object(), &opened->object(), &closed->object()})
            engine->Destroy(o);
        Step();
    }
}

TEST_F(ControlButtonTest, APressButtonUnderThePlayerAndACloneIsReleasedWhenEitherStepsOffAndItsLightKills) {
    auto* light = MakePedestal("Pedestal", 8);
    ControlButton* button = MakeButton("Button", 4, ClearProgramType::Press, light, nullptr);
    // The clone is placed on the button from the start, so the first press comes from it and not
    // from the player.
    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {4, 0, 0}, true);
    Step();
    StartGame(); // the character is frozen until a game starts
    Step(3);
    EXPECT_TRUE(button->Pressed()) << "the clone stands on it";
    EXPECT_FALSE(Lit(light));
    // The player steps on and off while the clone stays at x = 4. If the button counted its
    // contacts, one would remain and it would still be pressed.
    player->transform().SetPosition({4, 0, 0});
    Step(3);
    player->transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_FALSE(button->Pressed()) << "contacts are not counted: the first to leave releases";
    EXPECT_TRUE(Lit(light));

    // The release has just relit the light at x = 8, so moving the clone there puts it inside a
    // lethal trigger. The death count then reads 1, which shows that a clone's death is counted in
    // the player data too.
    clone->transform().SetPosition({8, 0, 0});
    Step(3);
    EXPECT_TRUE(RoleOf(clone).IsDie) << "a lit light kills a clone too";
    EXPECT_EQ(saves->playerData().DieCount, 1);
}

TEST_F(ControlButtonTest, APressButtonStaysPressedUnderACharacterFrozenForAConversation) {
    auto* light = MakePedestal("Pedestal", 8);
    ControlButton* button = MakeButton("Button", 4, ClearProgramType::Press, light, nullptr);
    Step();
    StartGame();
    Step();
    player->transform().SetPosition({4, 0, 0});
    Step(3);
    ASSERT_TRUE(button->Pressed());
    // Taken after the press, so a release followed by a new press would raise the count even if
    // the button looks pressed at the end.
    const int sounds = Sounds();
    manager->player->StopMove(); // what a conversation does
    Step(10);
    EXPECT_TRUE(button->Pressed()) << "a freeze is no stepping off";
    EXPECT_FALSE(Lit(light));
    manager->player->RestartMove();
    Step(5);
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(Sounds(), sounds) << "neither released nor pressed again";
    player->transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_FALSE(button->Pressed()) << "stepping off still releases it";
}

// With a delay of 1 s, the contact press at 0 s is due for release at 1 s and the manual press at
// 0.5 s at 1.5 s. Both releases happen, because a later press does not cancel an earlier one's
// timer. A frame is 0.02 s, so the checks sit one frame either side of each release: 0.98 and
// 1.02, then 1.48 and 1.52.
TEST_F(ControlButtonTest, ADelayButtonReleasesItselfAfterEachPressInRealTimeEvenUnderACharacter) {
    auto* light = MakePedestal("Pedestal", 8);
    ControlButton* button = MakeButton("Button", 4, ClearProgramType::Delay, light, nullptr);
    button->_delay = 1;
    Step();
    StartGame();
    Step();
    player->transform().SetPosition({4, 0, 0});
    Step(); // pressed by contact at 0
    ASSERT_TRUE(button->Pressed());
    // At a tenth of normal speed the 51 frames up to the first release hold only about 0.1 s of
    // scaled time, so a timer on scaled time would still be far from done.
    bb::Time::SetTimeScale(0.1f); // the release ignores the time scale
    Step(25);                     // 0.5 s
    button->Press(false);
    Step(24); // 0.98 s
    EXPECT_TRUE(button->Pressed());
    Step(2); // 1.02 s: the first press's release, though the character still stands there
    EXPECT_FALSE(button->Pressed());
    EXPECT_TRUE(Lit(light));
    // Pressed again at 1.02 s so that the release due at 1.5 s has something to act on. This
    // press's own release would come at 2.02 s, after the last check.
    button->Press(false);
    Step(23); // 1.48 s
    EXPECT_TRUE(button->Pressed());
    Step(2); // 1.52 s: the second press's release was not cancelled
    EXPECT_FALSE(button->Pressed());
    // The time scale is set through a static call and is not tied to this test's objects, so it is
    // put back by hand.
    bb::Time::SetTimeScale(1);
}

TEST_F(ControlButtonTest, TwinsSwitchOnlyWhenThePlayerAndACloneHoldBothAndThenStayPressed) {
    auto* lightA = MakePedestal("PedestalA", 10);
    auto* lightB = MakePedestal("PedestalB", 12);
    ControlButton* a = MakeButton("A", 2, ClearProgramType::Twins, lightA, nullptr);
    ControlButton* b = MakeButton("B", 6, ClearProgramType::Twins, lightB, nullptr);
    // The link has to be set on both sides, since either twin may be the one that completes the
    // pair.
    a->controlButton = b;
    b->controlButton = a;
    Step();
    StartGame();
    Step();
    player->transform().SetPosition({2, 0, 0});
    Step(3);
    EXPECT_TRUE(LooksPressed(a));
    EXPECT_TRUE(Lit(lightA)) << "alone, a twin only shows it is pressed";
    EXPECT_EQ(Record(a), nullptr);
    const int before = Sounds();
    player->transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_FALSE(a->Pressed());
    EXPECT_FALSE(LooksPressed(a));
    // One sound, as the button has a single pedestal in its opened list and none in the other.
    EXPECT_EQ(Sounds() - before, 1) << "leaving re-applies the released configuration";

    player->transform().SetPosition({2, 0, 0});
    Step(3);
    // The player already holds A, so the clone appearing on B at x = 6 completes the pair. B is
    // therefore the button that switches its list and writes the record.
    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {6, 0, 0}, true);
    Step(3);
    EXPECT_TRUE(a->isOpen());
    EXPECT_TRUE(b->isOpen());
    EXPECT_FALSE(Lit(lightB)) << "the second press switches its own list";
    EXPECT_TRUE(Lit(lightA)) << "and leaves the partner's";
    EXPECT_TRUE(Record(b) && Record(b)->status) << "the completing button stores the completed pair";
    EXPECT_EQ(Record(a), nullptr);
    // Both characters leave at once; a pair that is complete ignores it, unlike the single twin
    // released earlier in this test.
    player->transform().SetPosition({0, 0, 0});
    clone->transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_TRUE(a->Pressed());
    EXPECT_TRUE(b->Pressed());
    EXPECT_TRUE(LooksPressed(a));
    EXPECT_FALSE(Lit(lightB));
}

TEST_F(ControlButtonTest, StoredCloseAndTwinsButtonsComeBackPressedWithTheirLightsWithoutWritingAgain) {
    auto* closeLight = MakePedestal("CloseLight", 14);
    auto* lightA = MakePedestal("PedestalA", 10);
    auto* lightB = MakePedestal("PedestalB", 12);
    ControlButton* close = MakeButton("Close", 4, ClearProgramType::Close, closeLight, nullptr);
    ControlButton* a = MakeButton("A", 2, ClearProgramType::Twins, lightA, nullptr);
    ControlButton* b = MakeButton("B", 6, ClearProgramType::Twins, lightB, nullptr);
    ControlButton* unstored = MakeButton("Unstored", 8, ClearProgramType::Close, nullptr, nullptr);
    a->controlButton = b;
    b->controlButton = a;
    Step();
    // The records are put in after the first frame and before the game starts, so the buttons find
    // them when they restore themselves. The pointers are kept to tell later whether a record was
    // replaced.
    auto closeRecord = std::make_shared<game::TrapData>(true);
    auto twinsRecord = std::make_shared<game::TrapData>(true);
    // The keys are spelled out by hand: name, then position with two decimals. This pins the
    // stored format, so a change to MakeSaveKey that would orphan existing saves fails here.
    saves->gameData().SetTrap("Close(4.00, 0.20, 0.00)", closeRecord);
    // Only B has a record, as after a pair completed by B. Both twins must come back pressed from
    // that one entry, while A's light stays lit because its list was not switched.
    saves->gameData().SetTrap("B(6.00, 0.20, 0.00)", twinsRecord);
    // A record whose status is false is not the same as a press: this button must stay released.
    saves->gameData().SetTrap("Unstored(8.00, 0.20, 0.00)", std::make_shared<game::TrapData>(false));
    game::GameManager::Instance()->IsStartGame = true;
    Step(2);
    EXPECT_TRUE(close->Pressed());
    EXPECT_TRUE(LooksPressed(close));
    EXPECT_FALSE(Lit(closeLight));
    for (ControlButton* twin : {a, b}) {
        EXPECT_TRUE(twin->Pressed());
        EXPECT_TRUE(twin->isOpen());
        EXPECT_TRUE(LooksPressed(twin));
    }
    EXPECT_FALSE(Lit(lightB));
    EXPECT_TRUE(Lit(lightA)) << "as when the pair was completed";
    // Compares the shared pointers and not the status, so writing a fresh record with the same
    // value would also fail.
    EXPECT_EQ(Record(close), closeRecord) << "not written again";
    EXPECT_EQ(Record(b), twinsRecord);
    EXPECT_EQ(Record(a), nullptr);
    EXPECT_FALSE(unstored->Pressed());
    EXPECT_FALSE(LooksPressed(unstored));
}

// The pedestal is in First's opened list and Second's closed list, so the two buttons give it
// opposite orders and the latest one wins. Released, First lights it and Second darkens it;
// pressing First darkens it again, and pressing Second lights it.
TEST_F(ControlButtonTest, APedestalNamedByTwoButtonsShowsTheLastOneAndSoundsOnEverySwitch) {
    auto* shared = MakePedestal("Pedestal", 8);
    ControlButton* first = MakeButton("First", 2, ClearProgramType::Press, shared, nullptr);
    ControlButton* second = MakeButton("Second", 4, ClearProgramType::Press, nullptr, shared);
    Step();
    EXPECT_FALSE(Lit(shared)) << "the second button's released configuration came last";
    first->Press(false);
    EXPECT_FALSE(Lit(shared));
    second->Press(false);
    EXPECT_TRUE(Lit(shared));
    const int before = Sounds();
    // The first call turns the lit light off and the second finds it dark already, yet both are
    // expected to sound.
    shared->CloseClearProgramLight();
    shared->CloseClearProgramLight();
    EXPECT_EQ(Sounds() - before, 2) << "the sound plays whether or not the light changes";
    EXPECT_FALSE(Lit(shared));
}

} // namespace

namespace {

// Neither way of removal is a normal step off the trigger, so this guards against a button left
// pressed with nobody on it.
TEST_F(ControlButtonTest, ACharacterRemovedWhileOnAPressButtonReleasesIt) {
    // A clone whose time is up, and a character taken out of play (deactivated), as at a scene change.
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "deactivated");
        auto* light = MakePedestal(destroyed ? "PedestalA" : "PedestalB", 8);
        ControlButton* button = MakeButton(destroyed ? "A" : "B", 4, ClearProgramType::Press, light, nullptr);
        bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {4, 0, 0}, true);
        Step();
        StartGame();
        Step(3);
        ASSERT_TRUE(button->Pressed());
        if (destroyed) {
            engine->Destroy(clone);
        } else {
            clone->SetActive(false);
        }
        Step(2);
        EXPECT_FALSE(button->Pressed()) << "nothing stands on it any more";
        EXPECT_TRUE(Lit(light));
        for (auto* o : {&button->object(), &light->object()})
            engine->Destroy(o);
        // A deactivated clone still exists and has to be removed here, whereas the destroyed one
        // is already gone and its pointer must not be used again.
        if (!destroyed) engine->Destroy(clone);
        Step();
    }
}

} // namespace
