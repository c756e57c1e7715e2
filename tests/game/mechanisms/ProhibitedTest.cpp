/*
 * Follows a token from the character that touches it to the barrier it opens, and back home. A
 * token is given to a role, trails it with a FollowPlayer component, and is spent when that role
 * is checked at an area, which then disappears and records its absence. The tests also cut the
 * path short, through a death, a vanished carrier or a change of hands, and check that the area
 * stays. Token and role point at each other, so both sides are checked after a transfer. Areas
 * read or write their record at Init, so a test must start the game before using them.
 */
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/level/FollowPlayer.h"
#include "game/mechanisms/ProhibitedArea.h"
#include "game/mechanisms/ProhibitedAuthority.h"
#include "game/support/PlayerWorld.h"

namespace {

using game::ProhibitedArea;
using game::ProhibitedAreaType;
using game::ProhibitedAuthority;
using gametest::PlayerWorld;

class ProhibitedTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakeWorld();
        engine->CreateObject("AudioManager")->AddComponent<game::AudioManager>();
    }

    // A token trigger at (x, 1) with its trail.
    ProhibitedAuthority* MakeToken(const std::string& name, float x) {
        bb::SceneObject* o = MakeBox(name, {x, 1}, {0.4f, 0.4f}, "Trigger", true, "ProhibitedAuthority");
        o->AddComponent<bb::ParticleSystem>();
        return o->AddComponent<ProhibitedAuthority>();
    }
    // A solid barrier from the floor up at x.
    ProhibitedArea* MakeArea(const std::string& name, float x, ProhibitedAreaType type, float delay = 0) {
        // Not a trigger, so it blocks the way. At x = 3 it covers 2.75 to 3.25, which puts a
        // character at 2.5 right in front of it.
        bb::SceneObject* o = MakeBox(name, {x, 1.5f}, {0.5f, 3}, "Ground", false, "ProhibitedArea");
        auto* area = o->AddComponent<ProhibitedArea>();
        area->prohibitedAreaType = type;
        area->delaySettings._delay = delay;
        return area;
    }
    // The key holds the area's name and position, so areas reused across cases need different
    // names. Null means that no record exists.
    std::shared_ptr<game::TrapData> Record(ProhibitedArea* area) {
        return saves->gameData().GetTrap(
            game::Trap::MakeSaveKey(area->object().name(), area->transform().position()));
    }
    // Starts the game with the character at `at`; mechanisms run Init.
    void Begin(bb::Vec3 at = {0, 0, 0}) {
        // The first frame runs before the start. The position is set after StartGame, and the last
        // frame then lets the mechanisms see the character at its place.
        Step();
        StartGame();
        player->transform().SetPosition(at);
        Step();
    }
    static bool Trails(ProhibitedAuthority* token) {
        return token->GetComponent<bb::ParticleSystem>()->isEmitting();
    }
    // Checks the target as well as the component, because after a change of hands a token still
    // following its old carrier would otherwise pass.
    static bool Follows(ProhibitedAuthority* token, bb::SceneObject* who) {
        auto* follow = token->GetComponent<game::FollowPlayer>();
        return follow != nullptr && follow->enabled() && follow->player.get() == who;
    }
};

TEST_F(ProhibitedTest, ATokenGoesToTheFirstEmptyHandedToucherAndChangesHandsToAnother) {
    ProhibitedAuthority* token = MakeToken("Token", 2);
    ProhibitedAuthority* other = MakeToken("Other", 8);
    Begin();
    // On the far side of the token: on its way to the clone it does not pass the player.
    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {5, 0, 0}, true);
    game::Role& p = RoleOf();
    game::Role& c = RoleOf(clone);
    Step();

    // Give is called directly, so the result does not depend on the trigger contact.
    token->Give(p);
    EXPECT_EQ(p.prohibitedAuthority(), token);
    EXPECT_EQ(token->role.get(), &p);
    EXPECT_TRUE(Follows(token, player));
    EXPECT_TRUE(Trails(token));
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_GIVE"), 1);

    // Refused because the player already carries one: the other token stays without a role and no
    // second sound is made.
    other->Give(p);
    EXPECT_EQ(p.prohibitedAuthority(), token) << "a carrier walks through another token";
    EXPECT_FALSE(other->role);
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_GIVE"), 1);

    token->Give(c);
    EXPECT_EQ(c.prohibitedAuthority(), token) << "the clone takes it over";
    EXPECT_EQ(p.prohibitedAuthority(), nullptr);
    EXPECT_TRUE(Follows(token, clone));

    // It trails its carrier: up and behind (the offset mirrors when the character turns).
    Step(60);
    // The carrier stands at x = 5 facing its first way, so the token should settle at 0.5 to the
    // left and 0.5 up. The 60 frames, 1.2 s, give it time to catch up.
    const bb::Vec3 at = token->transform().position(), carrier = clone->transform().position();
    EXPECT_NEAR(at.x, carrier.x - 0.5f, 0.05f);
    EXPECT_NEAR(at.y, carrier.y + 0.5f, 0.05f);
}

TEST_F(ProhibitedTest, ATokenGoesHomeAndPopsUpWhenItsCarrierDiesOrVanishes) {
    ProhibitedAuthority* token = MakeToken("Token", 2);
    Begin();
    token->Give(RoleOf());
    // Moving the carrier to -4 draws the token across x = 0, so its later position at 2 can only
    // come from going home.
    player->transform().SetPosition({-4, 0, 0});
    Step(30);
    ASSERT_LT(token->transform().position().x, 0) << "it followed";

    // The checks that follow run without a step, so the reset has to happen inside Die itself.
    // Only the growth back to full size takes frames.
    RoleOf().Die();
    EXPECT_EQ(RoleOf().prohibitedAuthority(), nullptr);
    EXPECT_FALSE(token->role);
    EXPECT_FALSE(Trails(token));
    EXPECT_EQ(token->transform().position(), (bb::Vec3{2, 1, 0})) << "home at once";
    EXPECT_EQ(token->transform().localScale(), (bb::Vec3{0, 0, 0}));
    // Halfway through the 0.2 s growth the scale must lie strictly between its ends; 6 more frames
    // bring the total to 0.22 s.
    Step(5); // 0.1 s
    EXPECT_GT(token->transform().localScale().x, 0.1f);
    EXPECT_LT(token->transform().localScale().x, 1);
    Step(6);
    EXPECT_FLOAT_EQ(token->transform().localScale().x, 1) << "popped up over 0.2 s";
    EXPECT_EQ(token->transform().position(), (bb::Vec3{2, 1, 0})) << "and stays home";
    EXPECT_EQ(token->GetComponent<game::FollowPlayer>(), nullptr);

    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {5, 0, 0}, true);
    Step();
    token->Give(RoleOf(clone));
    Step(30);
    // Destroying the carrier does not go through Die, so the token has to notice by itself that
    // its role is gone. It gets 3 frames for that.
    engine->Destroy(clone); // its time is up
    Step(3);
    EXPECT_FALSE(token->role);
    EXPECT_EQ(token->transform().position(), (bb::Vec3{2, 1, 0})) << "a vanished carrier's token goes home";
    Step(15);
    EXPECT_FLOAT_EQ(token->transform().localScale().x, 1);
}

TEST_F(ProhibitedTest, ACarriedTokenOpensAnAreaAndADelayAreaComesBackOnRealTime) {
    struct Case {
        ProhibitedAreaType type;
        bool comesBack;
    };
    for (const Case k : {Case{ProhibitedAreaType::Close, false}, Case{ProhibitedAreaType::Delay, true}}) {
        SCOPED_TRACE(static_cast<int>(k.type));
        // Gives each case its own save keys, so the Delay case does not start from the record the
        // Close case left at false.
        const std::string suffix = std::to_string(static_cast<int>(k.type));
        ProhibitedAuthority* token = MakeToken("Token" + suffix, -2);
        ProhibitedArea* area = MakeArea("Area" + suffix, 3, k.type, 2);
        // Starts at -4, clear of the token at -2, so the first check at the area is made
        // empty-handed.
        Begin({-4, 0, 0});
        ASSERT_TRUE(Record(area) && Record(area)->status) << "Init wrote the present area";

        area->CheckAuthority(RoleOf());
        Step(30);
        EXPECT_TRUE(area->object().activeSelf()) << "a character without a token is not let through";

        player->transform().SetPosition({-2, 0, 0}); // walks through the token
        Step(5);
        ASSERT_EQ(RoleOf().prohibitedAuthority(), token);
        player->transform().SetPosition({2.5f, 0, 0}); // against the barrier
        // The opening is not immediate: the token must first travel to the barrier and shrink. It
        // is still under way after 0.6 s and done by 0.8 s.
        Step(30);                                      // 0.6 s: still on its way
        EXPECT_TRUE(area->object().activeSelf());
        Step(10);
        EXPECT_FALSE(area->object().activeSelf()) << "the token arrived and shrank";
        EXPECT_FALSE(Record(area)->status);
        EXPECT_EQ(RoleOf().prohibitedAuthority(), nullptr);
        EXPECT_EQ(token->transform().position(), (bb::Vec3{-2, 1, 0})) << "and went home";

        bb::Time::SetTimeScale(0);
        // 105 frames are 2.1 s, just over the 2 s delay, with the time scale at 0 to show that the
        // return does not depend on it. The Close area has the same delay set and must ignore it.
        Step(105);
        bb::Time::SetTimeScale(1);
        EXPECT_EQ(area->object().activeSelf(), k.comesBack);
        EXPECT_EQ(Record(area)->status, k.comesBack);
        for (auto* o : {&token->object(), &area->object()})
            engine->Destroy(o);
        // Back to the left, so the next case's token at -2 is not created on top of the player.
        player->transform().SetPosition({-4, 0, 0});
        Step();
    }
}

TEST_F(ProhibitedTest, ACarrierThatDiesOnTheWayOrLosesTheTokenLeavesTheAreaInPlace) {
    ProhibitedAuthority* token = MakeToken("Token", -2);
    ProhibitedArea* area = MakeArea("Area", 3, ProhibitedAreaType::Close);
    Begin({-4, 0, 0});
    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {-6, 0, 0}, true);
    Step();
    token->Give(RoleOf(clone));
    area->CheckAuthority(RoleOf(clone));
    // Interrupts the token 0.2 s into its trip. The 40 frames that follow bring the total to 1 s,
    // more than an undisturbed opening takes, so an area still standing was really left alone.
    Step(10);
    RoleOf(clone).Die();
    Step(40);
    EXPECT_TRUE(area->object().activeSelf());
    EXPECT_EQ(token->transform().position(), (bb::Vec3{-2, 1, 0}));

    token->Give(RoleOf());
    area->CheckAuthority(RoleOf());
    Step(10);
    game::Role& other = *engine->CreateObject("Other")->AddComponent<game::Role>();
    // The area was checked for the player, so when the token passes to another role the pending
    // opening must lapse, and the new carrier keeps the token.
    token->Give(other); // taken over on the way
    Step(40);
    EXPECT_TRUE(area->object().activeSelf());
    EXPECT_EQ(other.prohibitedAuthority(), token);
}

TEST_F(ProhibitedTest, InitRestoresTheRecordWithoutSchedulingAReturn) {
    // As after a load: a Delay area saved absent stays absent; a Close area with no record (opened
    // after the last save) is present again and recorded so.
    ProhibitedArea* saved = MakeArea("Saved", 3, ProhibitedAreaType::Delay, 1);
    ProhibitedArea* unsaved = MakeArea("Unsaved", 6, ProhibitedAreaType::Close);
    // Comes before SetTrap so that reading the save files cannot replace the record set by hand.
    Step(); // the save files are read
    // The key is written out in its stored form, name and position with two decimals, and must
    // match what the area builds for itself at Init.
    saves->gameData().SetTrap("Saved(3.00, 1.50, 0.00)", std::make_shared<game::TrapData>(false));
    StartGame();
    Step();
    EXPECT_FALSE(saved->object().activeSelf());
    EXPECT_FALSE(Record(saved)->status);
    EXPECT_TRUE(unsaved->object().activeSelf());
    ASSERT_TRUE(Record(unsaved));
    EXPECT_TRUE(Record(unsaved)->status);
    // 3 s, well past the area's 1 s delay, so a return started by restoring the record would have
    // shown by now.
    Step(150);
    EXPECT_FALSE(saved->object().activeSelf()) << "no return was scheduled";
}

} // namespace
