// Conversations in the player's language: the group's translation, its Chinese lines when it has
// none (one warning per group), a change of language mid-conversation, and reading translations.

#include "DialogueFixture.h"
#include "game/dialogue/DialogueGroupFile.h"
#include "game/language/Translation.h"

namespace {

using game::GameLanguage;
using game::SpeakerGroupKey;
namespace fs = std::filesystem;

// The chosen language and the state behind game::Translation are reached through free functions,
// not through the fixture's engine, so a test has to put them back itself.
class DialogueLanguageTest : public dialoguetest::DialogueFixture {
protected:
    void SetUp() override {
        DialogueFixture::SetUp();
        game::Options().language = GameLanguage::Chinese;
        game::Translation::Reset();
    }
    // Repeats the reset of SetUp after the engine's teardown: a test that ends in English must not
    // hand that language to whichever test runs next in the process.
    void TearDown() override {
        DialogueFixture::TearDown();
        game::Options().language = GameLanguage::Chinese;
        game::Translation::Reset();
    }
    // Assigns before announcing, so whatever reacts to OptionsChanged reads the new language and
    // not the old one.
    void Switch(GameLanguage language) {
        game::Options().language = language;
        game::OptionsChanged();
    }
    // A group read from a file, with an English translation of its two lines.
    static game::DialogueGroup Translated() {
        // Group leaves fileName and translations empty. Both are filled here because the manager
        // picks lines from translations and names the group by its file in warnings.
        game::DialogueGroup group = Group({"你好", "再见"});
        group.fileName = "Test.json";
        // One English line per Chinese line, in the same order. The line index survives a change
        // of language, so index 1 has to mean "再见" in one list and "Goodbye" in the other.
        for (const char* line : {"Hello", "Goodbye"}) {
            game::DialogueLine english = Line(line);
            english.speakerName = "Glitch";
            english.listenerName = "Control";
            group.translations[GameLanguage::English].push_back(english);
        }
        return group;
    }
};

TEST_F(DialogueLanguageTest, AConversationPlaysInTheLanguageChosenAndSwitchesTheLineOnScreen) {
    AddGroup(SpeakerGroupKey::FirstSavePoint, Translated());
    Switch(GameLanguage::English);
    manager->StartDialogue(SpeakerGroupKey::FirstSavePoint, nullptr);
    // Completes "Hello" instead of moving on, since the line is still typing. The next press is
    // the one that reaches index 1.
    Press();
    EXPECT_EQ(Shown(), "Hello");
    EXPECT_EQ(typewriter->leftName->text, "Glitch");
    Press();
    EXPECT_EQ(manager->currentLineIndex, 1);
    // "Goodbye" has seven characters at one a frame, so ten frames finish it without a press that
    // could advance the conversation.
    Step(10);
    EXPECT_EQ(Shown(), "Goodbye");

    // The same line, now in Chinese, typed again.
    Switch(GameLanguage::Chinese);
    EXPECT_EQ(manager->currentLineIndex, 1);
    Step(5);
    EXPECT_EQ(Shown(), "再见");
    EXPECT_EQ(typewriter->leftName->text, "小错");
    EXPECT_EQ(Count(bb::LogLevel::Warning, "Dialogue"), 0);
}

TEST_F(DialogueLanguageTest, AGroupWithNoTranslationPlaysInChineseWithOneWarningForAllItsPlays) {
    // The file name is set because the warning counted at the end quotes it.
    AddGroup(SpeakerGroupKey::FirstSavePoint, [] {
        game::DialogueGroup g = Group({"只有中文", "第二句"});
        g.fileName = "OnlyChinese.json";
        return g;
    }());
    Switch(GameLanguage::English);
    // Two plays of the same group are what tell one warning per group from one warning per play.
    for (int play = 0; play < 2; ++play) {
        manager->StartDialogue(SpeakerGroupKey::FirstSavePoint, nullptr);
        // Four characters: one at the start and one in each of the next three frames, then the
        // wait after the last. After six frames the line is done, so the first press below moves
        // on, the second completes "第二句" and the third ends the conversation.
        Step(6);
        EXPECT_EQ(Shown(), "只有中文");
        // Typed text is never looked up: a half-typed line is no missing entry.
        EXPECT_EQ(typewriter->dialogueText->shownText(), "只有中文");
        Press();
        Press();
        Press();
        EXPECT_FALSE(manager->isSpeak);
    }
    EXPECT_EQ(Count(bb::LogLevel::Warning, "no en group for OnlyChinese.json"), 1);
    EXPECT_EQ(Count(bb::LogLevel::Warning, "Translation"), 0);
}

TEST_F(DialogueLanguageTest, ATranslationIsReadBesideItsGroupAndMustKeepEveryLine) {
    const fs::path folder = dataDir / "dialogues";
    // The en folder exists from the start, so the first read below meets a missing translation
    // file, not a missing folder.
    fs::create_directories(folder / "en");
    const std::string speakers = R"("speakers": {"bug": {"name": "小错", "head": "PortraitBug"}})";
    gametest::WriteText(folder / "Two.json",
                        "{" + speakers +
                            R"(, "lines": [{"speaker": "bug", "listener": "bug", "content": "一"},
                                                     {"speaker": "bug", "listener": "bug", "content": "二"}]})");
    game::DialogueGroup group;
    // Loading fills in fileName, and the translation reader receives nothing else that tells it
    // which file to look for under en.
    ASSERT_TRUE(game::LoadDialogueGroup(folder, "Two.json", group));
    EXPECT_EQ(group.fileName, "Two.json");

    // None there: no failure, no translation.
    ASSERT_TRUE(game::LoadDialogueTranslations(folder, group));
    EXPECT_TRUE(group.translations.empty());

    // One content of en/Two.json and the outcome it must give. A non-empty error is a fragment the
    // status message has to contain.
    struct Case {
        const char* name;
        std::string english;
        const char* error; // empty: read
    };
    const Case cases[] = {
        {"two lines",
         R"({"speakers": {"bug": {"name": "Glitch", "head": "PortraitBug"}}, "lines": [
             {"speaker": "bug", "listener": "bug", "content": "One"}, {"speaker": "bug", "listener": "bug", "content": "Two"}]})",
         ""},
        {"a line short",
         R"({"speakers": {"bug": {"name": "Glitch", "head": "PortraitBug"}}, "lines": [
             {"speaker": "bug", "listener": "bug", "content": "One"}]})",
         "1 lines, but the Chinese group has 2"},
        {"a typo", R"({"speakers": {"bug": {"name": "Glitch", "head": "PortraitBug"}}, "line": []})", "line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::WriteText(folder / "en" / "Two.json", c.english);
        // A fresh copy for each case: translations read in the first case would otherwise still be
        // in the group when the failing ones run.
        game::DialogueGroup read = group;
        const bb::ReadStatus status = game::LoadDialogueTranslations(folder, read);
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(status) << status.message();
            ASSERT_EQ(read.translations[GameLanguage::English].size(), 2u);
            EXPECT_EQ(read.translations[GameLanguage::English][1].content, "Two");
            EXPECT_EQ(read.translations[GameLanguage::English][1].speakerName, "Glitch");
        } else {
            ASSERT_FALSE(status);
            EXPECT_NE(status.message().find(c.error), std::string::npos) << status.message();
            // The message must also say which file failed, because the Chinese group and its
            // translation share the name Two.json. The path is joined by the library so the
            // separator matches the platform.
            EXPECT_NE(status.message().find((fs::path("en") / "Two.json").string()), std::string::npos)
                << status.message();
        }
    }
}

} // namespace
