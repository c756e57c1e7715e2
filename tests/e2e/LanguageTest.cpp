// The language option as a player meets it: the binary run with English chosen shows the menu and
// the opening conversation in English (the labels drawn are the English texts, measured against
// the text renderer), and Chinese stays the default.

#include "Picture.h"
#include "RunBinary.h"
#include "engine/ui/TextRenderer.h"

#include <gtest/gtest.h>

using e2e::CountOf;
using e2e::LoadPicture;
using e2e::Picture;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

struct Area {
    int left, right, top, bottom;
};
// On a 1280x720 screen: the menu's "New game" button inside its frame, and the dialogue panel's
// line between the portraits.
constexpr Area kNewGame{536, 743, 341, 377};
constexpr Area kDialogueLine{240, 1060, 580, 622};

// The ink's width in pixels: the columns of `area` with a bright pixel (the texts are pale on
// near-black panels).
int InkWidth(const Picture& p, Area area) {
    int first = -1, last = -1;
    for (int x = area.left; x <= area.right; ++x) {
        for (int y = area.top; y <= area.bottom; ++y) {
            if (((p.At(x, y) >> 8) & 0xFF) > 0x80) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The ink's width of `text` as a label of `size` canvas units draws it (at a scale of 2/3).
int RenderedInkWidth(const std::string& text, int size) {
    bb::TextRenderRequest request;
    request.markup = text;
    request.style.size = size;
    request.style.color = {1, 1, 1, 1};
    request.pixelScale = 2.0f / 3.0f;
    const std::shared_ptr<SDL_Surface> surface = bb::TextRenderer::Render(request);
    if (!surface) return -1;
    int first = -1, last = -1;
    for (int x = 0; x < surface->w; ++x) {
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const char*>(surface->pixels) + y * surface->pitch);
            if ((row[x] >> 24) > 0x80) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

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
    const int englishInk = InkWidth(english.picture, kNewGame),
              chineseInk = InkWidth(chinese.picture, kNewGame);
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
    EXPECT_NEAR(InkWidth(run.picture, kDialogueLine),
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
