/*
 * Checks dialogue data at two levels: the reader that turns one group's JSON into lines, and the
 * scene load that fills a DialogueManager from files named per key. The reader tests work on text
 * in memory and compare error messages down to the path of the broken value. The scene tests write
 * a small scene or load the real one, and expect a bad entry to stop the load rather than leave a
 * gap to be met during play.
 */
#include "game/dialogue/DialogueCodecs.h"
#include "game/dialogue/DialogueGroupFile.h"
#include "game/dialogue/DialogueManager.h"
#include "game/support/GameTest.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A fragment without outer braces, so that a case can also use it without lines. Only system names
// a side; bug leaves it out.
const char* kSpeakers = R"("speakers": {"bug": {"name": "小错", "head": "PortraitBug"},
                                      "system": {"name": "主控", "head": "PortraitSystem", "side": "right"}})";

// Takes the list as JSON text and completes the object around it, so a case spells out just its
// lines.
std::string Group(const std::string& lines) {
    return std::string("{") + kSpeakers + ", \"lines\": " + lines + "}";
}

TEST(DialogueGroupFile, LinesTakeTheirSpeakersAndTheOtherSpeakerListens) {
    game::DialogueGroup group;
    const json parsed = json::parse(Group(R"([{"speaker": "system", "content": "<b>醒醒</b>"},
        {"speaker": "bug", "content": "嗯？", "side": "right"}])"));
    const bb::ReadStatus status = game::ReadDialogueGroup(bb::JsonReader(parsed, "group.json"), group);
    ASSERT_TRUE(status) << status.message();
    ASSERT_EQ(group.dialogueLines.size(), 2u);
    const game::DialogueLine& first = group.dialogueLines[0];
    EXPECT_EQ(first.speakerName, "主控");
    EXPECT_EQ(first.speakerHead, "PortraitSystem");
    EXPECT_EQ(first.speakerDirection, game::SpeakerDirection::right);
    // The line names no listener; with two speakers declared, the one not speaking is taken.
    EXPECT_EQ(first.listenerName, "小错");
    EXPECT_EQ(first.listenerHead, "PortraitBug");
    EXPECT_EQ(first.content, "<b>醒醒</b>");
    // Here bug speaks, who has no side of its own, so right can only come from the line.
    EXPECT_EQ(group.dialogueLines[1].speakerDirection, game::SpeakerDirection::right)
        << "the line's side wins";
}

TEST(DialogueGroupFile, EveryBrokenPartIsReportedWithWhereItIs) {
    // Each text is valid JSON with one fault, paired with the message that must follow the file
    // name. In the last case a single speaker is declared, so there is no other one to take as
    // listener and leaving it out becomes an error.
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "expected an object"},
        {R"({"lines": []})", "speakers: expected an object"},
        {std::string("{") + kSpeakers + "}", "lines: expected a list"},
        {Group(R"([{"speaker": "sys", "content": "x"}])"), "lines[0].speaker: unknown speaker \"sys\""},
        {Group(R"([{"speaker": "bug"}])"), "lines[0].content: missing"},
        {Group(R"([{"speaker": "bug", "content": 3}])"), "lines[0].content: expected a string"},
        {Group(R"([{"speaker": "bug", "content": "x", "sid": "Left"}])"),
         "lines[0]: unknown key \"sid\" (expected speaker, listener, side, content)"},
        {Group(R"([{"speaker": "bug", "content": "x", "side": "left"}])"),
         "lines[0].side: expected Left or right"},
        {Group(R"([{"speaker": "bug", "listener": "nobody", "content": "x"}])"),
         "lines[0].listener: unknown speaker \"nobody\""},
        {R"({"speakers": {"a": {"name": "A", "head": "NoSuchSprite"}}, "lines": []})",
         "speakers.a.head: no sprite named \"NoSuchSprite\""},
        {R"({"speakers": {"a": {"name": "A", "head": "PortraitBug"}}, "lines": [{"speaker": "a", "content": "x"}]})",
         "lines[0].listener: missing"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        game::DialogueGroup group;
        // The arguments mean no callback, no exceptions and comments allowed; a syntax error would
        // give a discarded value, which the next line rules out so that only the reader's own
        // errors are tested.
        const json parsed = json::parse(text, nullptr, false, true);
        ASSERT_FALSE(parsed.is_discarded());
        const bb::ReadStatus status = game::ReadDialogueGroup(bb::JsonReader(parsed, "group.json"), group);
        EXPECT_FALSE(status);
        EXPECT_NE(status.message().find("group.json: " + message), std::string::npos) << status.message();
        EXPECT_TRUE(group.dialogueLines.empty()) << "nothing half-read";
    }
}

TEST(DialogueGroupFile, OnlyPlainFileNamesAreRead) {
    for (const char* name : {"GameStart.json", "我的.json"})
        EXPECT_TRUE(game::IsDialogueFileName(name)) << name;
    // Refused are both kinds of slash, a leading dot, a missing extension and a drive colon.
    for (const char* name : {"../scenes/Menu.json", "/etc/passwd.json", "a\\b.json", ".json", ".hidden.json",
                             "GameStart", "C:x.json"})
        EXPECT_FALSE(game::IsDialogueFileName(name)) << name;
}

class DialogueSceneTest : public gametest::GameTest {
protected:
    // Writes a scene holding just a DialogueManager with the given items, a JSON list as text, and
    // loads it into a new engine. The caller gets the load's status, failed or not.
    bb::ReadStatus LoadManagerWith(const std::string& items) {
        const gametest::fs::path scene = dataDir / "scene.json";
        gametest::WriteText(scene, R"({"objects": [{"id": "dm", "components": [{"type": "DialogueManager",
            "dialogues": {"items": )" + items +
                                       "}}]}]}");
        return MakeEngine().InstantiateSceneFile(scene, engine->persistentScene());
    }
    // Lists every key the game starts except left, each with a file of its own name. A lastValue
    // is appended as a second GameStart entry, so the bad value always comes after the good ones.
    static std::string AllKeysExcept(game::SpeakerGroupKey left, const std::string& lastValue = "") {
        std::string items;
        for (game::SpeakerGroupKey key : game::GameDialogueKeys()) {
            if (key == left) continue;
            const std::string name(bb::EnumToName(key));
            items += (items.empty() ? "" : ", ") +
                     ("{\"key\": \"" + name + "\", \"value\": \"" + name + ".json\"}");
        }
        if (!lastValue.empty()) items += ", {\"key\": \"GameStart\", \"value\": \"" + lastValue + "\"}";
        return "[" + items + "]";
    }
};

TEST_F(DialogueSceneTest, TheGamesSceneHasAGroupWithLinesForEveryKeyTheGameStarts) {
    bb::Engine& e = MakeEngine("Persistent");
    auto* manager = e.FindObjectOfType<game::DialogueManager>(true);
    ASSERT_NE(manager, nullptr);
    const auto table = manager->dialogues.ToDictionary();
    for (game::SpeakerGroupKey key : game::GameDialogueKeys()) {
        // Stops the test on a missing key, since at() on the next line would throw.
        ASSERT_TRUE(table.contains(key)) << bb::EnumToName(key);
        EXPECT_FALSE(table.at(key).dialogueLines.empty()) << bb::EnumToName(key);
    }
    ASSERT_NE(manager->dialogueSystem.get(), nullptr);
}

TEST_F(DialogueSceneTest, AMissingOrBrokenGroupStopsTheLoadNamingTheFileOrTheKey) {
    const bb::ReadStatus missing = LoadManagerWith(AllKeysExcept(game::SpeakerGroupKey::FirstDie));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.message().find("no dialogue group for FirstDie, which the game starts"),
              std::string::npos)
        << missing.message();

    const std::pair<const char*, const char*> bad[] = {
        {"Nowhere.json", "assets/dialogues/Nowhere.json: cannot open"},
        {"../scenes/Menu.json", "expected a file name like"},
    };
    for (const auto& [value, message] : bad) {
        // Drops the engine of the previous load before the next one is made.
        engine.reset();
        const bb::ReadStatus status = LoadManagerWith(AllKeysExcept(game::SpeakerGroupKey::None, value));
        EXPECT_FALSE(status);
        EXPECT_NE(status.message().find(message), std::string::npos) << status.message();
        // None leaves out no key here, so 13 good entries fill indices 0 to 12 and the bad one is
        // number 13. The index has to change whenever GameDialogueKeys gains or loses a key.
        EXPECT_NE(status.message().find("dialogues.items[13].value"), std::string::npos) << status.message();
    }
}

} // namespace
