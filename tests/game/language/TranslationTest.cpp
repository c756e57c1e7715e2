// Looking texts up in the player's language: the table's entries, what falls back to the Chinese
// text, and the one warning per missing text.

#include "LanguageFixture.h"
#include "engine/ui/TextTranslator.h"

#include <nlohmann/json.hpp>

namespace {

using game::GameLanguage;
using game::Translation;
namespace fs = std::filesystem;

// An engine on a small asset folder whose English table is `table` (none when empty).
class TranslationTest : public languagetest::LanguageFixture {
protected:
    void UseAssets(const std::string& table) {
        assets = dataDir / "assets";
        fs::create_directories(assets / "strings");
        fs::remove(assets / "strings" / "en.json");
        if (!table.empty()) gametest::WriteText(assets / "strings" / "en.json", table);
        bb::EngineConfig config;
        config.assetRoot = assets;
        engine = std::make_unique<bb::Engine>(config);
    }
    fs::path assets;
};

const char* kTable = R"json({
  "comment": "a small table",
  "strings": {
    "继续游戏": "Continue",
    "<b>你好</b>，<color=#FF6060>世界</color>": "<b>Hello</b>, <color=#FF6060>world</color>",
    "第 {0} 份": "Log {0}"
  }
})json";

TEST_F(TranslationTest, TheWidgetHookShowsEachTextInTheLanguageOrAsWrittenWithOneWarningPerMissingText) {
    UseAssets(kTable);
    struct Case {
        GameLanguage language;
        std::string text;
        std::string shown;
        int warnings; // after three draws
    };
    const Case cases[] = {
        {GameLanguage::Chinese, "继续游戏", "继续游戏", 0},
        {GameLanguage::English, "继续游戏", "Continue", 0},
        // Tags are part of the text: the entry has its own.
        {GameLanguage::English, "<b>你好</b>，<color=#FF6060>世界</color>",
         "<b>Hello</b>, <color=#FF6060>world</color>", 0},
        // Numbers and key names need no entry.
        {GameLanguage::English, "0/17", "0/17", 0},
        {GameLanguage::English, "Tab", "Tab", 0},
        {GameLanguage::English, "", "", 0},
        // A Chinese text with no entry stays Chinese, and says so once.
        {GameLanguage::English, "没有翻译的文字", "没有翻译的文字", 1},
        // Exact texts only: a near miss is a missing text.
        {GameLanguage::English, "继续游戏 ", "继续游戏 ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::Options().language = c.language;
        log.clear();
        for (int draw = 0; draw < 3; ++draw)
            EXPECT_EQ(bb::TextTranslator::Translate(c.text), c.shown);
        EXPECT_EQ(Count(bb::LogLevel::Warning, "Translation: no en text for"), c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(Count(bb::LogLevel::Warning, c.text), 1);
        }
    }
}

TEST_F(TranslationTest, ACodeLookupGivesTheTemplateToFormatAndWarnsForAnyMissingText) {
    UseAssets(kTable);
    EXPECT_EQ(Translation::Text("第 {0} 份"), "第 {0} 份"); // Chinese: as written
    game::Options().language = GameLanguage::English;
    EXPECT_EQ(Translation::Text("第 {0} 份"), "Log {0}");
    EXPECT_EQ(Translation::Text("Press {0}"), "Press {0}");
    EXPECT_EQ(Translation::Text("Press {0}"), "Press {0}");
    // Code asks only for texts it means to translate: even a Latin one without an entry is missing.
    EXPECT_EQ(Count(bb::LogLevel::Warning, "\"Press {0}\""), 1);
}

TEST_F(TranslationTest, AMissingOrDamagedTableShowsTheChineseTextsWithOneErrorNamingTheFile) {
    struct Case {
        const char* name;
        std::string table;
        const char* reason; // in the error
    };
    const Case cases[] = {
        {"missing", "", "en.json"},
        {"not JSON", "{\"strings\": ", "en.json"},
        {"no strings", "{}", "strings"},
        {"a number", R"({"strings": {"继续游戏": 3}})", "strings.继续游戏"},
        {"empty", R"({"strings": {"继续游戏": ""}})", "empty translation"},
        {"a typo", R"({"string": {"继续游戏": "Continue"}})", "string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Translation::Reset();
        UseAssets(c.table);
        game::Options().language = GameLanguage::English;
        log.clear();
        for (int draw = 0; draw < 3; ++draw)
            EXPECT_EQ(bb::TextTranslator::Translate("继续游戏"), "继续游戏");
        const std::vector<std::string> errors = Lines(bb::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("en.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(Count(bb::LogLevel::Warning, "Translation"), 0); // the error says it all
    }
}

TEST_F(TranslationTest, LanguageCodesReadBackAndNothingElseIsALanguage) {
    for (GameLanguage language : {GameLanguage::Chinese, GameLanguage::English}) {
        GameLanguage read = language == GameLanguage::Chinese ? GameLanguage::English : GameLanguage::Chinese;
        EXPECT_TRUE(Translation::FromCode(Translation::Code(language), read));
        EXPECT_EQ(read, language);
    }
    GameLanguage read = GameLanguage::English;
    for (const char* code : {"", "EN", "english", "fr"})
        EXPECT_FALSE(Translation::FromCode(code, read)) << code;
    EXPECT_EQ(read, GameLanguage::English);
}

} // namespace
