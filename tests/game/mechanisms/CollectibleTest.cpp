/*
 * Collects plugins and bug logs and follows what each one sets off: the HUD's icons and counts,
 * the dialogue, the tutorial, the platforms and the save file. SetUp builds the player's world
 * with a recording HUD and a small set of dialogues; a test then places pickups, prepares save
 * data if it needs any, and starts the game, which restores the pickups from that data. Collecting
 * is done by a direct call or by moving a character into the trigger. A pickup is known in the
 * save by its name and position, so a test that looks one up must repeat both exactly.
 */
#include "game/dialogue/DialogueManager.h"
#include "game/mechanisms/AbilityPlugin.h"
#include "game/mechanisms/BugLog.h"
#include "game/support/FakeHud.h"
#include "game/support/PlayerWorld.h"
#include "game/ui/TeachMouseLeft.h"

#include <nlohmann/json.hpp>

namespace {

using game::PluginStatus;
using game::PluginType;
using game::SpeakerGroupKey;
using gametest::FakeHud;

class CollectibleTest : public gametest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        MakeWorld();
        hud = &FakeHud::Install(*engine);
        tech = engine->CreateObject("TeachMouseLeft")->AddComponent<game::TeachMouseLeft>();
        game::UIManager::Instance()->teachMouseLeft = tech;
        dialogue = engine->CreateObject("DialogueManager")->AddComponent<game::DialogueManager>();
        // The list is optional, so it has to be created before the groups below can be added.
        dialogue->dialogues.items.emplace();
        for (SpeakerGroupKey key : {SpeakerGroupKey::GivePluginActive, SpeakerGroupKey::GivePluginRestraining,
                                    SpeakerGroupKey::FirstGiveBugLog}) {
            game::DialogueGroup group;
            // One line per group is enough, and it lets a single NextLine end the conversation.
            group.dialogueLines.push_back(
                {"a", "PortraitBug", game::SpeakerDirection::Left, "b", "PortraitSystem", "x"});
            dialogue->dialogues.items->emplace_back(key, group);
        }
    }
    // A pickup trigger at x with its glow.
    template <class T> T* MakePickup(const std::string& name, const char* tag, float x) {
        bb::SceneObject* o = MakeBox(name, {x, 0.5f}, {0.5f, 0.5f}, "Collectible", true, tag);
        bb::SceneObject* glow = engine->CreateObject(name + "Glow");
        glow->SetParent(o, false);
        T* pickup = o->AddComponent<T>();
        pickup->background = glow->AddComponent<bb::SpriteRenderer>();
        return pickup;
    }
    // The first step lets the new components start before StartGame restores their state; the
    // second lets the results of the restore settle.
    void Begin() {
        Step();
        StartGame();
        Step();
    }
    // Ends the one-line conversation on screen, as a key press does.
    void EndDialogue() {
        dialogue->NextLine();
        Step();
    }
    bool TechShown() const { return tech->object().activeSelf(); }

    FakeHud* hud = nullptr;
    game::TeachMouseLeft* tech = nullptr;
    game::DialogueManager* dialogue = nullptr;
};

TEST_F(CollectibleTest, APluginOfEachKindPlaysItsDialogueAndTheTutorialOnlyTheFirstTime) {
    struct Case {
        PluginType type;
        SpeakerGroupKey dialogue;
    };
    for (const Case c : {Case{PluginType::Active, SpeakerGroupKey::GivePluginActive},
                         Case{PluginType::Restraining, SpeakerGroupKey::GivePluginRestraining}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The kind becomes part of the names, which gives the second round save keys of its own;
        // otherwise its pickup would be taken for the one already collected.
        const std::string kind = std::to_string(static_cast<int>(c.type));
        auto* first = MakePickup<game::AbilityPlugin>("Plugin" + kind, "AbilityPlugin", 3);
        first->type = c.type;
        auto* second = MakePickup<game::AbilityPlugin>("Second" + kind, "AbilityPlugin", 6);
        second->type = c.type;
        Begin();
        // Drops the icon calls made while starting up, so the lists below hold only what
        // collecting caused.
        hud->iconsShown.clear();
        hud->iconsHidden.clear();
        EXPECT_TRUE(first->object().activeSelf());

        first->Collection();
        EXPECT_FALSE(first->object().activeSelf());
        EXPECT_EQ(hud->iconsShown, std::vector<PluginType>{c.type});
        EXPECT_EQ(dialogue->currentSpeakerGroupKey, c.dialogue);
        EXPECT_TRUE(TechShown()) << "the drag tutorial goes with the first dialogue";
        const auto saved = nlohmann::json::parse(Saved("dataPlayer.sav"));
        EXPECT_TRUE(saved["Plugins"].contains(game::Trap::MakeSaveKey("Plugin" + kind, {3, 0.5f, 0})))
            << "the collection is written at once" << saved.dump();
        EndDialogue();
        // Hidden by hand so that a tutorial seen after the second pickup could only have been
        // opened by that pickup.
        tech->Hide();

        second->Collection();
        EXPECT_EQ(hud->iconsShown, (std::vector<PluginType>{c.type, c.type}));
        EXPECT_FALSE(dialogue->isSpeak) << "no dialogue the second time";
        EXPECT_FALSE(TechShown());
        for (auto* o : {&first->object(), &second->object()})
            engine->Destroy(o);
        Step();
    }
}

TEST_F(CollectibleTest, OnlyThePlayersTouchCollectsAndARestoredPluginShowsItsIcon) {
    auto* plugin = MakePickup<game::AbilityPlugin>("Plugin", "AbilityPlugin", 3);
    auto* spare = MakePickup<game::AbilityPlugin>("Spare", "AbilityPlugin", 9);
    spare->type = PluginType::Restraining;
    auto* log1 = MakePickup<game::BugLog>("Log", "BugLog", 6);
    Step();
    // Put into the save data before StartGame, which is when pickups read their state. The spare
    // then counts as collected and shows its icon, while the other plugin, left at its default
    // type, has no record and gets its icon hidden.
    saves->playerData().SetPlugin(
        game::Trap::MakeSaveKey("Spare", {9, 0.5f, 0}),
        std::make_shared<game::PluginData>(PluginType::Restraining, PluginStatus::Spare));
    hud->iconsShown.clear(); // what the UI manager's first-frame HideAll took away
    hud->iconsHidden.clear();
    StartGame();
    Step();
    EXPECT_FALSE(spare->object().activeSelf());
    EXPECT_EQ(hud->iconsShown, std::vector<PluginType>{PluginType::Restraining});
    EXPECT_EQ(hud->iconsHidden, std::vector<PluginType>{PluginType::Active});

    // The clone visits both pickups first, while they are still there, and stands where the player
    // will stand later. The difference in outcome can then come only from who touches them.
    bb::SceneObject* clone = MakeCharacter("Clone", &manager->object(), {3, 0, 0}, true);
    Step(3);
    clone->transform().SetPosition({6, 0, 0});
    Step(3);
    EXPECT_TRUE(plugin->object().activeSelf()) << "a clone collects nothing";
    EXPECT_TRUE(log1->object().activeSelf());
    player->transform().SetPosition({3, 0, 0});
    Step(3);
    EndDialogue(); // the plugin's dialogue froze the player
    player->transform().SetPosition({6, 0, 0});
    Step(3);
    EXPECT_FALSE(plugin->object().activeSelf());
    EXPECT_FALSE(log1->object().activeSelf());
}

TEST_F(CollectibleTest, TheSeventeenthBugLogReadsSeventeenAndItsPlatformsGoWithIt) {
    auto* log17 = MakePickup<game::BugLog>("Log", "BugLog", 3);
    bb::SceneObject* platforms = MakeBox("Platforms", {3, 2}, {3, 0.3f}, "Ground");
    log17->platforms = platforms;
    Step();
    // Set after the first step and before the start, so that the HUD shows 16 first and the
    // collection takes it to 17.
    saves->playerData().BugLogCount = 16;
    StartGame();
    Step();
    EXPECT_TRUE(platforms->activeSelf());
    EXPECT_EQ(hud->counts.back(), 16);

    log17->Collection();
    EXPECT_EQ(hud->counts.back(), 17);
    EXPECT_FALSE(log17->object().activeSelf());
    EXPECT_FALSE(platforms->activeSelf());
    EXPECT_EQ(dialogue->currentSpeakerGroupKey, SpeakerGroupKey::FirstGiveBugLog);
    // The record is in memory at once, though the file isn't written until the dialogue ends.
    auto record = saves->playerData().GetTrap(game::Trap::MakeSaveKey("Log", {3, 0.5f, 0}));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->status);
    EXPECT_FALSE(SavedExists("dataPlayer.sav")) << "a bug log alone writes nothing";
    EndDialogue();
    const auto saved = nlohmann::json::parse(Saved("dataPlayer.sav"));
    EXPECT_EQ(saved["BugLogCount"], 17) << "the dialogue's end wrote it";
}

TEST_F(CollectibleTest, AnUnsavedBugLogIsBackAfterAContinueAndASavedOneStaysGoneWithItsPlatforms) {
    for (const bool savedBetween : {false, true}) {
        SCOPED_TRACE(savedBetween ? "saved" : "unsaved");
        // The first run collects the log (its dialogue already seen: no save at its end).
        auto* log1 = MakePickup<game::BugLog>("Log", "BugLog", 3);
        bb::SceneObject* platforms = MakeBox("Platforms", {3, 2}, {3, 0.3f}, "Ground");
        log1->platforms = platforms;
        Step();
        // With the dialogue marked as seen, collecting starts none, so no save follows from its
        // end. Saving now puts that mark and a count of 0 on disk, which is the state the unsaved
        // round should return to.
        saves->playerData().AddDialogues(SpeakerGroupKey::FirstGiveBugLog);
        saves->SavePlayer();
        StartGame();
        Step();
        log1->Collection();
        if (savedBetween) saves->SavePlayer(); // as a room change does
        // Saves are written in the background; this waits for them, so the next run reads finished
        // files.
        FlushWrites();

        // Continue: a new run reads the files.
        engine.reset();
        MakeWorld();
        hud = &FakeHud::Install(*engine);
        // Same name and position as before, or the saved record wouldn't match the new pickup.
        log1 = MakePickup<game::BugLog>("Log", "BugLog", 3);
        platforms = MakeBox("Platforms", {3, 2}, {3, 0.3f}, "Ground");
        log1->platforms = platforms;
        Step();
        StartGame();
        Step();
        EXPECT_EQ(log1->object().activeSelf(), !savedBetween);
        EXPECT_EQ(platforms->activeSelf(), !savedBetween);
        // The count and the pickup must agree: a log that is back isn't counted, and one that
        // stays gone counts once.
        EXPECT_EQ(hud->counts.back(), savedBetween ? 1 : 0);
        // The second round must not read the first one's save, so the world is ended, the folder
        // emptied and a new world made. The fixture's dialogue and tutorial pointers belonged to
        // the first engine and mustn't be used from here on.
        engine.reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        MakeWorld();
        hud = &FakeHud::Install(*engine);
    }
}

} // namespace
