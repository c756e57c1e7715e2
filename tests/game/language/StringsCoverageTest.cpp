// Every text the player reads in Chinese has its English: the scenes' texts, the Chinese texts the
// game's code sets, and every dialogue group. A new text without a translation fails here by name
// (docs/strings.md says where to add it).

#include "game/dialogue/DialogueGroupFile.h"
#include "game/language/StringTable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// The paths below start from this source folder, so the tests read assets and code straight from
// the tree, without an engine.
const fs::path kRoot = BUGBOUND_SOURCE_DIR;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which the JSON parser then rejects by throwing.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

game::StringTable EnglishTable() {
    game::StringTable table;
    const bb::ReadStatus status = table.Load(kRoot / "assets" / "strings" / "en.json");
    // EXPECT rather than ASSERT, because gtest's ASSERT returns without a value and cannot be used
    // in a function that returns one. After a failed load the table is still handed back.
    EXPECT_TRUE(status) << status.message();
    return table;
}

// Every string with Chinese in `value`, with where it is.
void CollectChinese(const nlohmann::json& value, const std::string& where,
                    std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_string()) {
        if (game::ContainsChinese(value.get<std::string>()))
            out.emplace_back(where, value.get<std::string>());
    } else if (value.is_object()) {
        // The path grows with each level: a "lines" array in a component of type Text gives
        // "Text.lines[0]" for its first string. Numbers, booleans and null match no branch and end
        // the descent.
        for (auto it = value.begin(); it != value.end(); ++it)
            CollectChinese(it.value(), where + "." + it.key(), out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectChinese(value[i], where + "[" + std::to_string(i) + "]", out);
    }
}

// The source with its comments blanked out (string literals kept as they are).
std::string WithoutComments(const std::string& code) {
    // Comments are overwritten with spaces, not cut out, so the text keeps its length and its line
    // breaks.
    std::string out = code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Quotes are tested before comment marks, so a "//" inside a string literal is not taken
        // for a comment.
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. The loop stops on the closing quote and the outer loop steps past it.
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i);
            // A block comment that is never closed runs to the end of the source.
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
        }
    }
    return out;
}

// A literal's text: the escapes the game's texts use read as their characters.
std::string Unescaped(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it stands.
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            const char next = literal[++i];
            // Beyond n and t, the escaped character stands for itself, which covers the escaped
            // quote and backslash.
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += literal[i];
        }
    }
    return out;
}

// The Chinese string literals of `code` outside log calls (a log line is no UI text).
std::vector<std::string> ChineseLiterals(const std::string& source) {
    // Comments go first: a quotation mark inside one would otherwise open a literal, and a
    // commented-out text would be reported.
    const std::string code = WithoutComments(source);
    std::vector<std::string> literals;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Character literals are stepped over whole, so '"' does not open a string and throw off
        // the pairing of the quotes after it.
        if (code[i] == '\'') {
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\') ++i;
            continue;
        }
        if (code[i] != '"') continue;
        const std::size_t start = i + 1;
        for (++i; i < code.size() && code[i] != '"'; ++i)
            if (code[i] == '\\') ++i;
        // The scan stands on the closing quote here, so the length i - start leaves out both
        // quotes. The escapes are resolved because the table is searched for the text itself, not
        // for its spelling in code.
        const std::string literal = Unescaped(code.substr(start, i - start));
        if (!game::ContainsChinese(literal)) continue;
        // Looks back to the nearest semicolon or brace for the start of the statement, so a log
        // call is recognised even when its text stands on a later line. With none before it, the
        // search gives npos: the copy then starts at 0, and the unsigned subtraction wraps round
        // to start + 1, enough to reach the literal.
        const std::size_t statement = code.find_last_of(";{}", start);
        const std::string before =
            code.substr(statement == std::string::npos ? 0 : statement, start - statement);
        if (before.find("Log::") == std::string::npos) literals.push_back(literal);
    }
    return literals;
}

TEST(Strings, EveryChineseTextHasAnEnglishEntry) {
    const game::StringTable english = EnglishTable();
    // Gaps are collected and reported together at the end, so one run names them all instead of
    // stopping at the first.
    std::vector<std::string> missing;
    for (const auto& file : fs::directory_iterator(kRoot / "assets" / "scenes")) {
        if (file.path().extension() != ".json") continue;
        const auto scene = nlohmann::json::parse(ReadAll(file.path()));
        // A scene without objects, or an object without components, falls back to an empty array
        // and is passed over.
        for (const auto& object : scene.value("objects", nlohmann::json::array())) {
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                // A widget that draws its text as it is has no entry to look up.
                if (component.value("type", "") == "Text" && !component.value("translate", true)) continue;
                std::vector<std::pair<std::string, std::string>> texts;
                CollectChinese(component, component.value("type", "?"), texts);
                for (const auto& [where, text] : texts) {
                    if (english.Find(text) == nullptr)
                        missing.push_back(file.path().filename().string() + ": object \"" +
                                          object.value("id", "?") + "\", " + where + ": \"" + text + "\"");
                }
            }
        }
    }
    // The code is walked with its subfolders, unlike the scenes, which are read from a single
    // folder.
    for (const auto& file : fs::recursive_directory_iterator(kRoot / "game")) {
        const std::string extension = file.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        for (const std::string& text : ChineseLiterals(ReadAll(file.path()))) {
            if (english.Find(text) == nullptr)
                missing.push_back(fs::relative(file.path(), kRoot).string() + ": \"" + text + "\"");
        }
    }
    std::string list;
    for (const std::string& m : missing)
        list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "texts with no entry in assets/strings/en.json:" << list;
}

TEST(Strings, TheCodeScanFindsTheLiteralsThePlayerReadsAndNotLogLinesOrComments) {
    // A raw string, so the backslashes reach the scanner just as they would from a source file.
    const std::string code = R"cpp(
        // "注释里的文字"
        /* "块注释" */
        ui->ShowDialogUI("退出游戏？", nullptr, nullptr);
        bb::Log::Error("调用失败：{}",
                       e.what());
        const char* kQuestion = "传送到\"这个\"位置？"; char c = '"'; std::string latin = "Continue";
    )cpp";
    // Two texts remain, in source order, the second with its quotes unescaped. Both comments are
    // blanked, "Continue" has no Chinese, and the log text is dropped because its statement, begun
    // on the line above it, contains "Log::". The '"' character checks that the quotes after it
    // still pair up.
    EXPECT_EQ(ChineseLiterals(code), (std::vector<std::string>{"退出游戏？", "传送到\"这个\"位置？"}));
}

TEST(Strings, EveryEnglishEntryIsTranslated) {
    // Parsed directly instead of through StringTable, so that the entries can be walked; at throws
    // if there is no "strings" key.
    const auto table = nlohmann::json::parse(ReadAll(kRoot / "assets" / "strings" / "en.json"));
    for (const auto& [chinese, english] : table.at("strings").items())
        EXPECT_FALSE(game::ContainsChinese(english.get<std::string>())) << chinese << " -> " << english;
}

TEST(Strings, EveryDialogueGroupHasAnEnglishGroupWithItsLinesTranslated) {
    const fs::path folder = kRoot / "assets" / "dialogues";
    int groups = 0;
    // The walk does not go into subfolders, so the translations under en are not taken for groups
    // of their own.
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        ++groups;
        const std::string name = file.path().filename().string();
        SCOPED_TRACE(name);
        game::DialogueGroup group;
        // ASSERT ends the whole test at the first group that fails to load, since the checks after
        // it need the group's data.
        ASSERT_TRUE(game::LoadDialogueGroup(folder, name, group));
        const bb::ReadStatus read = game::LoadDialogueTranslations(folder, group);
        ASSERT_TRUE(read) << read.message();
        const auto english = group.translations.find(game::GameLanguage::English);
        // Must stop here when there is no English group, because the loop below dereferences the
        // iterator.
        ASSERT_NE(english, group.translations.end()) << "no assets/dialogues/en/" << name;
        for (const game::DialogueLine& line : english->second) {
            // The names of speaker and listener are checked along with the line's content;
            // pointers avoid copying the three strings.
            for (const std::string* text : {&line.content, &line.speakerName, &line.listenerName})
                EXPECT_FALSE(game::ContainsChinese(*text)) << *text;
        }
    }
    // Without this, a folder with no dialogue groups would pass with nothing checked.
    EXPECT_GT(groups, 0);
}

} // namespace
