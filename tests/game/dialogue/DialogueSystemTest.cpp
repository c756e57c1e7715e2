/*
 * Drives the typewriter directly, without the manager's key handling, and checks the text it shows
 * frame by frame. A line has its placeholders filled first and is then typed one visible character
 * at a time, with the open markup tags wrapped around each character. Further tests cover
 * completing a line early, replacing it with another, and lighting the speaker's side of the
 * panel. The two static helpers, for closing tags and for placeholders, are checked on plain
 * strings without an engine.
 */
#include "DialogueFixture.h"

namespace {

using game::DialogueSystem;

class TypewriterTest : public dialoguetest::DialogueFixture {
protected:
    void SetUp() override {
        DialogueFixture::SetUp();
        // The manager normally shows the panel when a conversation starts. These tests bypass it,
        // so they show the panel themselves to let the typing run.
        panel->SetActive(true);
    }
    // Every text the widget shows while `content` types: after the start, then after each frame.
    std::vector<std::string> Typed(const std::string& content) {
        std::vector<std::string> shown;
        typewriter->StartDialogue(Line(content));
        shown.push_back(Shown());
        // The limit ends a line that never finishes, and the check after the loop then reports its
        // text.
        for (int frame = 0; frame < 200 && typewriter->IsTyping(); ++frame) {
            Step();
            // Only changes are kept, because typing goes on for a while after the last character.
            // "<color=red>x</color>" thus gives one entry although several frames may pass.
            if (shown.back() != Shown()) shown.push_back(Shown());
        }
        EXPECT_FALSE(typewriter->IsTyping()) << content;
        return shown;
    }
};

TEST_F(TypewriterTest, EachVisibleCharacterIsWrappedInTheOpenTagsAndTagsTakeNoTime) {
    saves->playerData().DieCount = 3;
    // Closing the tags around each character keeps every step valid markup. In "a<b>bc</b>d" the
    // "b" appears as "<b>b</b>" and the "c" adds its own "<b>c</b>", so no half-open tag is ever
    // on screen. Nested tags close in reverse order, and once size is closed "B" is wrapped in the
    // colour alone.
    const struct {
        const char* content;
        std::vector<std::string> shown;
    } cases[] = {
        {"a<b>bc</b>d", {"a", "a<b>b</b>", "a<b>b</b><b>c</b>", "a<b>b</b><b>c</b>d"}},
        {"<color=red>x</color>", {"<color=red>x</color>"}},
        {"<color=#FF0000><size=40>A</size>B</color>",
         {"<color=#FF0000><size=40>A</size></color>",
          "<color=#FF0000><size=40>A</size></color><color=#FF0000>B</color>"}},
        // A closing tag with nothing of its kind open is dropped.
        {"a</i>b", {"a", "ab"}},
        // The repeated opening tag is ignored: the first </b> closes both.
        {"<b><b>x</b>y</b>", {"<b>x</b>", "<b>x</b>y"}},
        // No '>' after it: the '<' is a character, typed in the same step as the next one.
        {"1 < 2", {"1", "1 ", "1 < ", "1 < 2"}},
        {"{Unknown}", {"{", "{U", "{Un", "{Unk", "{Unkn", "{Unkno", "{Unknow", "{Unknown", "{Unknown}"}},
        // One Chinese character is one step and is never cut inside its UTF-8 bytes.
        {"你<b>好</b>！", {"你", "你<b>好</b>", "你<b>好</b>！"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(Typed(c.content), c.shown);
    }
}

TEST_F(TypewriterTest, PlaceholdersAreFilledBeforeTypingOneCharacterAFrame) {
    saves->playerData().DieCount = 3;
    typewriter->StartDialogue(Line("Deaths: {DieCount}"));
    EXPECT_EQ(typewriter->currentFullText(), "Deaths: 3");
    EXPECT_EQ(Shown(), "D") << "the first character is there when StartDialogue returns";
    // "Deaths: 3" has nine characters: one is there at the start and eight frames bring the rest.
    // The ninth frame ends the wait after the last one.
    Step(8);
    EXPECT_EQ(Shown(), "Deaths: 3");
    EXPECT_TRUE(typewriter->IsTyping()) << "the wait after the last character is still running";
    Step();
    EXPECT_FALSE(typewriter->IsTyping());
}

TEST_F(TypewriterTest, TypingFollowsTypeSpeedInGameTime) {
    // Longer than a frame, unlike the fixture's value, so the wait spans frames. The fourth
    // character is due at 0.15 s and must not be there after 0.12 s.
    typewriter->typeSpeed = 0.05f;
    typewriter->StartDialogue(Line("abcdef"));
    Step(6); // 0.12 s: characters at 0, 0.05 and 0.10
    EXPECT_EQ(Shown(), "abc");
}

TEST_F(TypewriterTest, ShowFullTextCompletesWithTheLinesOwnMarkupAndDoesNothingOnceDone) {
    typewriter->StartDialogue(Line("<b>ab</b><i>cd</i>"));
    Step();
    // The typed form wraps "a" and "b" separately. Completing the line replaces it with the line's
    // own text, where one pair of tags holds both.
    ASSERT_EQ(Shown(), "<b>a</b><b>b</b>");
    typewriter->ShowFullText();
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(Shown(), "<b>ab</b><i>cd</i>");
    Step(5);
    EXPECT_EQ(Shown(), "<b>ab</b><i>cd</i>") << "the stopped routine types no more";

    // A text the typewriter never wrote, so a second completion that wrote anything would be
    // noticed.
    typewriter->dialogueText->text = "changed";
    typewriter->ShowFullText();
    EXPECT_EQ(Shown(), "changed") << "nothing is typing: nothing happens";
}

TEST_F(TypewriterTest, ANewLineStopsTheOldOneAndClearsItsOpenTags) {
    // The tag is never closed in this line, so it is still open when the next line arrives. If it
    // were carried over, "new" would be typed in red.
    typewriter->StartDialogue(Line("<color=red>old line"));
    Step(2);
    typewriter->StartDialogue(Line("new"));
    EXPECT_TRUE(typewriter->activeTags().empty());
    Step(5);
    EXPECT_EQ(Shown(), "new");
}

TEST_F(TypewriterTest, TheSpeakingSideIsBrightWithItsNameAndPortraitAndTheOtherDimmed) {
    const bb::Color white{1, 1, 1, 1}, gray{0.5f, 0.5f, 0.5f, 1};
    typewriter->StartDialogue(Line("hi", game::SpeakerDirection::right));
    EXPECT_EQ(typewriter->rightName->text, "小错");
    EXPECT_EQ(typewriter->rightHead->sprite, "PortraitBug");
    EXPECT_EQ(typewriter->leftName->text, "主控");
    EXPECT_EQ(typewriter->leftHead->sprite, "PortraitSystem");
    EXPECT_EQ(typewriter->rightHead->color, white);
    EXPECT_EQ(typewriter->rightName->color, white);
    EXPECT_EQ(typewriter->leftHead->color, gray);
    EXPECT_EQ(typewriter->leftName->color, gray);

    // No reset in between: the side dimmed by the first line has to be brightened again, and the
    // bright one dimmed.
    typewriter->StartDialogue(Line("hi", game::SpeakerDirection::Left));
    EXPECT_EQ(typewriter->leftName->text, "小错");
    EXPECT_EQ(typewriter->leftHead->sprite, "PortraitBug");
    EXPECT_EQ(typewriter->leftHead->color, white);
    EXPECT_EQ(typewriter->rightName->color, gray);
    EXPECT_EQ(Count(bb::LogLevel::Info, "Start"), 2);
}

TEST(DialogueTags, GetClosingTag) {
    // The tag name ends at a space or at '=', so attributes and values are left out. A '='
    // directly after '<' does not end it, and text that lacks either bracket gives an empty
    // string.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>", "</color>"},
        {"<size=40>", "</size>"},
        {"<b>", "</b>"},
        {"<a href=x>", "</a>"},
        {"<=x>", "</=x>"},
        {"<>", "</>"},
        {"<", ""},
        {"b>", ""},
        {"<b", ""},
    };
    for (const auto& [opening, closing] : cases)
        EXPECT_EQ(DialogueSystem::GetClosingTag(opening), closing) << opening;
}

TEST(DialoguePlaceholders, OnlyThePlayerRecordsScalarPropertiesAreFilled) {
    game::PlayerData player;
    player.DieCount = 12;
    player.BugLogCount = 5;
    player.BossDie = true;
    player.AddDialogues(game::SpeakerGroupKey::GameStart);
    // Names must match exactly, including case and spaces. Dialogues is a list and stays as
    // written, like unknown names and an unclosed brace. In "{{DieCount}}" the inner pair is
    // filled and the outer braces remain, giving "{12}".
    const std::pair<const char*, const char*> cases[] = {
        {"死亡 {DieCount} 次，日志 {BugLogCount}", "死亡 12 次，日志 5"},
        {"{BossDie}", "True"},
        {"{Dialogues} {dieCount} {Unknown} { DieCount} {} {DieCount",
         "{Dialogues} {dieCount} {Unknown} { DieCount} {} {DieCount"},
        {"{{DieCount}}", "{12}"},
        {"{死亡}{DieCount}", "{死亡}12"},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(DialogueSystem::ReplaceObjectProperties(input, &player), output) << input;
    player.BossDie = false;
    EXPECT_EQ(DialogueSystem::ReplaceObjectProperties("{BossDie}", &player), "False");
    // Without a player record the text comes back unchanged.
    EXPECT_EQ(DialogueSystem::ReplaceObjectProperties("{DieCount}", nullptr), "{DieCount}");
}

} // namespace
