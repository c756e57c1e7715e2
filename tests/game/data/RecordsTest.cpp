/*
 * Pins down how the save records behave in memory: their starting values, the numbers behind their
 * enumerations, and the rules by which their collections grow. Collections begin absent, which is
 * distinct from empty, and a lookup is enough to turn one into the other. The keyed stores keep
 * the object stored first and copy later values into it, so the tests hold on to that shared
 * pointer and watch it change.
 */
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/SettingData.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

TEST(Records, NewRecordsStartWithTheirInitialValuesAndAbsentCollections) {
    GameData game;
    EXPECT_EQ(game.SaveChapter, SceneName::None);
    EXPECT_FALSE(game.SaveLevel.has_value());
    EXPECT_EQ(game.PlayerPosition.x, 0.0f);
    EXPECT_EQ(game.PlayerPosition.y, 0.0f);
    EXPECT_EQ(game.PlayerPosition.z, 0.0f);
    EXPECT_FALSE(game.Traps.has_value());

    PlayerData player;
    EXPECT_FALSE(player.BossDie);
    EXPECT_EQ(player.BugLogCount, 0);
    EXPECT_EQ(player.DieCount, 0);
    // One present collection out of the five makes the whole expression true, so a failure here
    // does not tell which one it was.
    EXPECT_FALSE(player.Dialogues || player.EnterLevels || player.Traps || player.Abilities ||
                 player.Plugins);

    SettingData setting(1.0f, 1.0f);
    EXPECT_EQ(setting.Music, 1.0f);
    EXPECT_EQ(setting.Sound, 1.0f);
    EXPECT_EQ(setting.BgmIndex, 0);
}

TEST(Records, EnumerationsHaveTheirSavedValuesAndSceneNames) {
    // Compared as plain integers, so that inserting or reordering enumerators fails here instead
    // of changing what an already stored number means.
    EXPECT_EQ(static_cast<int>(AbilityType::Sacle), 3);
    EXPECT_EQ(static_cast<int>(SpeakerGroupKey::Finished), 14);
    EXPECT_EQ(static_cast<int>(BossPhase::Phase5), 4);
    EXPECT_EQ(static_cast<int>(SpeakerDirection::right), 1);
    EXPECT_EQ(static_cast<int>(PressurePlateStatus::NoMore), 2);
    EXPECT_EQ(SceneNameText(SceneName::Menu), "Menu");
    EXPECT_EQ(SceneNameText(SceneName::Chapter1), "Chapter1");
    EXPECT_EQ(SceneNameText(SceneName::Persistent), "Persistent");
}

TEST(Records, HasEenterLevelOnANewRecordLeavesAnEmptyList) {
    PlayerData player;
    // The query answers false but also creates the list, so it has to run before the has_value
    // check below.
    EXPECT_FALSE(player.HasEenterLevel("Level1"));
    ASSERT_TRUE(player.EnterLevels.has_value());
    EXPECT_TRUE(player.EnterLevels->empty());
}

TEST(Records, AddEnterLevelKeepsOneEntryPerExactName) {
    PlayerData player;
    player.AddEnterLevel("Level1");
    player.AddEnterLevel("Level1");
    player.AddEnterLevel("level1");
    // Three adds leave two entries: the repeated Level1 is dropped, while level1 differs in case
    // and is kept after it.
    EXPECT_EQ(*player.EnterLevels, (std::vector<std::string>{"Level1", "level1"}));
    EXPECT_TRUE(player.HasEenterLevel("level1"));
    EXPECT_FALSE(player.HasEenterLevel("LEVEL1"));
}

// SetTrap and GetTrap behave the same on both records.
template <class Record> void CheckTrapStore() {
    Record record;
    // A miss gives null and leaves an empty store behind, not an entry for the key.
    EXPECT_EQ(record.GetTrap("Button(1.00, 2.00, 0.00)"), nullptr);
    ASSERT_TRUE(record.Traps.has_value());
    EXPECT_TRUE(record.Traps->empty());

    auto first = std::make_shared<TrapData>(false);
    record.SetTrap("Button(1.00, 2.00, 0.00)", first);
    auto later = std::make_shared<TrapData>(true);
    record.SetTrap("Button(1.00, 2.00, 0.00)", later);
    // The second SetTrap wrote its status into the object already stored: first went from false to
    // true, and later is not what the record hands back.
    EXPECT_EQ(record.GetTrap("Button(1.00, 2.00, 0.00)"), first);
    EXPECT_TRUE(first->status);
    EXPECT_EQ(record.Traps->size(), 1u);

    record.SetTrap("Area(0.00, 0.00, 0.00)", std::make_shared<TrapData>(true));
    // Updating a key after another was added must not move it to the back: Button stays at index
    // 0, and first turns false again.
    record.SetTrap("Button(1.00, 2.00, 0.00)", std::make_shared<TrapData>(false));
    ASSERT_EQ(record.Traps->size(), 2u);
    EXPECT_EQ(record.Traps->entries()[0].first, "Button(1.00, 2.00, 0.00)"); // first-added order kept
    EXPECT_FALSE(first->status);
}

TEST(Records, SetTrapCopiesIntoTheRecordFirstStoredInBothRecords) {
    CheckTrapStore<GameData>();
    CheckTrapStore<PlayerData>();
}

TEST(Records, SetPluginOverwritesTypeAndStatusOfTheStoredRecord) {
    PlayerData player;
    EXPECT_EQ(player.GetPlugin("AbilityPlugin(1.00, 1.00, 0.00)"), nullptr);
    ASSERT_TRUE(player.Plugins.has_value());
    auto stored = std::make_shared<PluginData>(PluginType::Active, PluginStatus::None);
    player.SetPlugin("AbilityPlugin(1.00, 1.00, 0.00)", stored);
    player.SetPlugin("AbilityPlugin(1.00, 1.00, 0.00)",
                     std::make_shared<PluginData>(PluginType::Restraining, PluginStatus::Spare));
    // Same pointer as at the start, now holding both new values: Active and None have become
    // Restraining and Spare.
    EXPECT_EQ(player.GetPlugin("AbilityPlugin(1.00, 1.00, 0.00)"), stored);
    EXPECT_EQ(stored->type, PluginType::Restraining);
    EXPECT_EQ(stored->status, PluginStatus::Spare);
}

TEST(Records, AddAbilitieKeepsOneEntryPerRecordObjectNotPerValue) {
    PlayerData player;
    EXPECT_TRUE(player.GetAbilities().empty());
    auto teleport = std::make_shared<AbilityData>(AbilityType::Teleport, AbilityVoluntaryStatus::Passive);
    player.AddAbilitie(teleport);
    player.AddAbilitie(teleport);
    EXPECT_EQ(player.GetAbilities().size(), 1u);
    // Equal fields in a different object count as a new ability, so a caller that wants no repeat
    // must pass the same pointer again.
    player.AddAbilitie(std::make_shared<AbilityData>(AbilityType::Teleport, AbilityVoluntaryStatus::Passive));
    EXPECT_EQ(player.GetAbilities().size(), 2u);
}

TEST(Records, DialoguesAreKeptWithoutRepeats) {
    PlayerData player;
    EXPECT_FALSE(player.HasDialogues(SpeakerGroupKey::GameStart));
    ASSERT_TRUE(player.Dialogues.has_value());
    player.AddDialogues(SpeakerGroupKey::GameStart);
    player.AddDialogues(SpeakerGroupKey::FirstDie);
    player.AddDialogues(SpeakerGroupKey::GameStart);
    // The second GameStart is dropped and the remaining keys stay in the order they were added.
    EXPECT_EQ(*player.Dialogues,
              (std::vector<SpeakerGroupKey>{SpeakerGroupKey::GameStart, SpeakerGroupKey::FirstDie}));
    EXPECT_TRUE(player.HasDialogues(SpeakerGroupKey::FirstDie));
}

} // namespace
