/*
 * Tests the reader that turns the JSON description of sounds into ClipRecipe values. Parse takes
 * the text and a file name for its messages; Load takes a path. Neither reports trouble by
 * throwing in these tests: the result carries the usable clips next to a list of errors. A fault
 * inside one clip costs that clip, while a fault of the file as a whole leaves no clips.
 */
#include "engine/audio/synth/RecipeReader.h"

#include <gtest/gtest.h>
#include <string>

namespace bb {
namespace {

TEST(RecipeReader, NoteNamesGiveEqualTemperedPitches) {
    // Pitches count in semitones from A4 = 440 Hz, each a factor of 2^(1/12). C4 lies nine below:
    // 440 * 2^(-9/12) = 261.63. Octaves begin at C, so Bb3 is eleven below A4, and octave -1 is
    // allowed. The letter may be in lower case.
    const struct {
        const char* name;
        float hz;
    } good[] = {{"A4", 440.0f},   {"C4", 261.63f}, {"F#5", 739.99f},
                {"Bb3", 233.08f}, {"a2", 110.0f},  {"C-1", 8.18f}};
    for (const auto& c : good) {
        float hz = 0;
        ASSERT_TRUE(RecipeReader::NoteFrequency(c.name, hz)) << c.name;
        EXPECT_NEAR(hz, c.hz, 0.01f) << c.name;
    }
    // Refused are, among others, a name without an octave, a letter outside A to G, an octave out
    // of range and two accidentals in a row.
    for (const char* bad : {"", "C", "H4", "C10", "C#", "4C", "Cb#4", "x"}) {
        float hz = 0;
        EXPECT_FALSE(RecipeReader::NoteFrequency(bad, hz)) << bad;
    }
}

TEST(RecipeReader, ReadsPatternsOrderLayersAndSharedInstruments) {
    const RecipeSet set = RecipeReader::Parse(R"({
        "instruments": {"lead": {"wave": "square", "duty": 0.25}, "soft": {"like": "lead", "gain": 0.1}},
        "clips": [
          {"name": "tune", "loop": true, "tempo": 100, "stepsPerBeat": 2,
           "patterns": {"a": {"soft": "C4 . - E4+G4 | x", "lead:2": "- - - - A4"}},
           "order": ["a", "a"], "echo": {"steps": 2, "taps": 1}},
          {"name": "zap", "layers": [{"like": "lead", "from": "A5", "to": 220, "length": 0.2,
                                      "arpeggio": [0, 7], "arpRate": 20}]}]})",
                                              "test.json");
    ASSERT_TRUE(set.errors.empty()) << set.errors.front();
    ASSERT_EQ(set.clips.size(), 2u);
    const ClipRecipe& tune = set.clips[0];
    EXPECT_TRUE(tune.loop);
    ASSERT_EQ(tune.patterns.size(), 1u);
    // The first track reads C4 (step 0), "." holds it (1), "-" is silent (2), the chord (3) and x
    // (4). The bar "|" takes no step, so both tracks come to five, as tracks of one pattern must.
    EXPECT_EQ(tune.patterns[0].steps, 5);
    // The names in the order become indexes into patterns; "a" played twice gives 0 twice.
    EXPECT_EQ(tune.order, (std::vector<int>{0, 0}));
    ASSERT_EQ(tune.instruments.size(), 2u);           // "soft" and "lead" (the labelled track)
    EXPECT_FLOAT_EQ(tune.instruments[0].duty, 0.25f); // from `like`
    EXPECT_FLOAT_EQ(tune.instruments[0].gain, 0.1f);
    // 100 beats a minute with two steps a beat are 200 steps a minute, so a step lasts 0.3 s and
    // the echo of two steps 0.6 s.
    EXPECT_FLOAT_EQ(tune.echo.seconds, 2 * 60.0f / 200.0f);
    // C4 held two steps, a chord, then "x" (the instrument's own pitch), then A4 on the other track.
    const auto& notes = tune.patterns[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].steps, 2);
    EXPECT_EQ(notes[1].step, 3);
    // A chord is one note with several frequencies, not several notes at the same step.
    EXPECT_EQ(notes[1].frequencies.size(), 2u);
    EXPECT_EQ(notes[2].step, 4);
    EXPECT_FLOAT_EQ(notes[2].frequencies[0], tune.instruments[0].pitch);
    EXPECT_EQ(notes[3].instrument, 1);

    const ClipRecipe& zap = set.clips[1];
    ASSERT_EQ(zap.layers.size(), 1u);
    // A pitch may be a note name or a plain number of hertz: A5 is an octave above A4, thus 880.
    EXPECT_NEAR(zap.layers[0].from, 880.0f, 0.01f);
    EXPECT_FLOAT_EQ(zap.layers[0].to, 220.0f);
    // The layer names no wave itself; it has the one of the instrument it is like.
    EXPECT_EQ(zap.layers[0].voice.wave, SynthWave::Square);
}

TEST(RecipeReader, ABadClipIsLeftOutWithItsNameAndFieldWhileTheOthersStay) {
    // Every entry is one clip with one fault and a part of the message it must cause. In the two
    // cases on length a step lasts 60 / 20 = 3 s: 16 steps played three times make 144 s, and 41
    // steps in a single pattern make 123 s. The first is too long only by its order, the second by
    // the pattern alone, and the message names the field accordingly.
    const struct {
        const char* clip;
        const char* message;
    } cases[] = {
        {R"({"name": "c", "layers": [{"wave": "organ"}]})", R"(clip "c", field "layers[0].wave")"},
        {R"({"name": "c", "layers": [{"from": "H9"}]})", R"("H9" is not a note)"},
        {R"({"name": "c", "tempo": 1000, "layers": [{}]})",
         "field \"tempo\": expected a number from 20 to 400"},
        {R"({"name": "c", "volume": 1, "layers": [{}]})", R"(clip "c": unknown key "volume")"},
        {R"({"name": "c"})", "the clip makes no sound"},
        {R"({"name": "c", "patterns": {"p": {"lead": "C4 D4", "bass": "C2"}}, "order": ["p"],
             "instruments": {"lead": {}, "bass": {}}})",
         "has 1 steps, track \"lead\" has 2"},
        {R"({"name": "c", "patterns": {"p": {"horn": "C4"}}, "order": ["p"]})",
         R"(no instrument named "horn")"},
        {R"({"name": "c", "patterns": {"p": {"lead": "C4 Q4"}}, "order": ["p"], "instruments": {"lead": {}}})",
         R"(step 2: "Q4" is not a note)"},
        {R"({"name": "c", "patterns": {"p": {"lead": "C4"}}, "order": ["q"], "instruments": {"lead": {}}})",
         R"(field "order[0]": no pattern named "q")"},
        {R"({"name": "c", "patterns": {"p": {"lead": "C4"}}, "instruments": {"lead": {}}})", "need an order"},
        {R"({"name": "c", "layers": [{"arpeggio": [0, 4]}]})", "an arpeggio needs an arpRate"},
        {R"({"name": "c", "layers": [{"like": "ghost"}]})", R"(no instrument named "ghost")"},
        {R"({"name": "Bad Name", "layers": [{}]})", "clips[0]: expected an object with a \"name\""},
        {R"({"name": "../etc", "layers": [{}]})", "clips[0]: expected an object with a \"name\""},
        // Made in memory at start-up: a clip is at most two minutes long.
        {R"({"name": "c", "tempo": 20, "stepsPerBeat": 1, "instruments": {"lead": {}},
             "patterns": {"p": {"lead": "x x x x x x x x x x x x x x x x"}}, "order": ["p", "p", "p"]})",
         R"(field "order": the clip would last 144 s; at most 120 s)"},
        {R"({"name": "c", "tempo": 20, "stepsPerBeat": 1, "instruments": {"lead": {}},
             "patterns": {"p": {"lead": "x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x"}}, "order": ["p"]})",
         R"(field "patterns.p": the clip would last 123 s; at most 120 s)"},
    };
    for (const auto& c : cases) {
        // A good clip follows the bad one, so the reader has to go on after the error. An empty
        // layer is enough to be valid, as its fields have defaults.
        const std::string text =
            std::string(R"({"clips": [)") + c.clip + R"(, {"name": "fine", "layers": [{}]}]})";
        const RecipeSet set = RecipeReader::Parse(text, "clips.json");
        ASSERT_EQ(set.errors.size(), 1u) << c.clip;
        EXPECT_NE(set.errors[0].find(c.message), std::string::npos) << set.errors[0];
        // rfind with position 0 matches at the very start or not at all: the message has to begin
        // with the file's name.
        EXPECT_EQ(set.errors[0].rfind("clips.json: ", 0), 0u) << set.errors[0];
        ASSERT_EQ(set.clips.size(), 1u) << c.clip;
        EXPECT_EQ(set.clips[0].name, "fine");
    }
}

TEST(RecipeReader, ABrokenFileGivesOneErrorAndNoClips) {
    // Faults that belong to no single clip: the syntax, the outer object, and the instruments that
    // the clips share.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{ not json", "not valid JSON"},
        {R"({"clip": []})", "expected an object with a list \"clips\""},
        {R"({"clips": [], "extra": 1})", "clips.json: unknown key \"extra\" (expected clips, instruments)"},
        {R"({"clips": [], "instruments": {"a": {"gain": "loud"}}})", "instruments.a.gain: expected a number"},
    };
    for (const auto& c : cases) {
        const RecipeSet set = RecipeReader::Parse(c.text, "clips.json");
        EXPECT_TRUE(set.clips.empty()) << c.text;
        ASSERT_EQ(set.errors.size(), 1u) << c.text;
        EXPECT_NE(set.errors[0].find(c.message), std::string::npos) << set.errors[0];
    }
    // Clips are looked up by name, so a second one with the same name is refused while one stays.
    const RecipeSet twice = RecipeReader::Parse(
        R"({"clips": [{"name": "a", "layers": [{}]}, {"name": "a", "layers": [{}]}]})", "clips.json");
    EXPECT_EQ(twice.clips.size(), 1u);
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_NE(twice.errors[0].find("used twice"), std::string::npos);
    // A file that can't be opened is reported in the same list as bad contents, so callers have
    // one place to look.
    EXPECT_EQ(RecipeReader::Load("/nonexistent/clips.json").errors.size(), 1u);
}

} // namespace
} // namespace bb
