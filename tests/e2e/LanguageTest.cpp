// The language option as a player meets it: the binary run with English chosen shows the menu and
// the opening conversation in English (the labels drawn are the English texts, measured against
// the text renderer), and Chinese stays the default.

#include "RunBinary.h"
#include "TextInk.h"

#include <gtest/gtest.h>

using e2e::CountOf;
using e2e::InkWidth;
using e2e::LoadPicture;
using e2e::Picture;
using e2e::ReadFile;
using e2e::RenderedInkWidth;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

struct LanguageRun {
    std::string log;
    Picture picture;
};

// A headless run of `frames` frames with `args`, its last frame as a picture.
LanguageRun RunGame(const fs::path& dir, const std::string& args, int frames,
                    const std::string& script = "") {
    fs::create_directories(dir);
    std::string input;
    if (!script.empty()) {
        WriteText(dir / "input.txt", script);
        input = " --input " + (dir / "input.txt").string();
    }
    const auto r =
        RunProgram("--headless --dt 0.0166667 --frames " + std::to_string(frames) + " --data-dir " +
                       (dir / "data").string() + " --log-file " + (dir / "log.txt").string() +
                       " --screenshot " + (dir / "shot.png").string() + input + " " + args,
                   dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    LanguageRun run{ReadFile(dir / "log.txt"), LoadPicture(dir / "shot.png")};
    EXPECT_TRUE(run.picture.error.empty()) << run.picture.error;
    return run;
}

TEST(Language, WithEnglishChosenTheMenuShowsItsEnglishLabelsAndChineseStaysTheDefault) {
    std::string fontError;
    ASSERT_TRUE(bb::TextRenderer::FontAvailable(&fontError)) << fontError;
    const fs::path dir = e2e::TestFolder("language-menu");
    const LanguageRun english = RunGame(dir / "en", "--language en", 90);
    const LanguageRun chinese = RunGame(dir / "zh", "", 90);
    ASSERT_FALSE(english.picture.argb.empty());
    ASSERT_FALSE(chinese.picture.argb.empty());

    EXPECT_EQ(CountOf(english.log, "Language: en"), 1);
    EXPECT_EQ(CountOf(english.log, " W "), 0) << english.log;
    EXPECT_EQ(CountOf(english.log, " E "), 0) << english.log;
    EXPECT_EQ(CountOf(chinese.log, "Language:"), 0);

    // Each label is the width its own language's text draws at, and the two differ.
    const int englishInk = InkWidth(english.picture, e2e::kMenuNewGame),
              chineseInk = InkWidth(chinese.picture, e2e::kMenuNewGame);
    EXPECT_NEAR(englishInk, RenderedInkWidth("New game", 30), 2);
    EXPECT_NEAR(chineseInk, RenderedInkWidth("新游戏", 30), 2);
    EXPECT_GT(englishInk, chineseInk + 10);
}

TEST(Language, WithEnglishChosenTheOpeningConversationIsInEnglish) {
    const fs::path dir = e2e::TestFolder("language-dialogue");
    // New game from the menu; the first line has typed out by frame 400.
    const LanguageRun run = RunGame(dir, "--language en", 400, "30 key_down return\n31 key_up return\n");
    EXPECT_EQ(CountOf(run.log, "Start Game"), 1) << run.log;
    EXPECT_EQ(CountOf(run.log, "Dialogue: no en group"), 0) << run.log;
    EXPECT_EQ(CountOf(run.log, "Translation: no en text"), 0) << run.log;
    EXPECT_EQ(CountOf(run.log, " E "), 0) << run.log;
    ASSERT_FALSE(run.picture.argb.empty());
    EXPECT_NEAR(InkWidth(run.picture, e2e::kDialogueLine),
                RenderedInkWidth("Unregistered process detected... Who are <b>you</b>?", 34), 2);
}

TEST(Language, AnUnknownLanguageIsRefusedByName) {
    const fs::path dir = e2e::TestFolder("language-unknown");
    const auto r =
        RunProgram("--headless --frames 1 --data-dir " + (dir / "data").string() + " --language fr", dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--language"), std::string::npos) << r.err;
}

} // namespace
