/*
 * Renders recipes to samples and measures the sound: pitch by counting zero crossings, loudness by
 * the peak, length in frames. One parses a test's recipe, Synthesizer::Render makes the clip, and
 * CrossingsPerSecond and Peak read its interleaved left and right samples. The game's own clip
 * file is then rendered through a ClipBank and compared with a bank that merely measures. The last
 * test holds the echo of StereoMix against a slow, plain version of it.
 */
#include "engine/audio/synth/Synthesizer.h"

#include "engine/audio/ClipBank.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/internal/StereoMix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace bb {
namespace {

// Wraps the text of one clip in a whole file and parses it. A refused recipe is recorded as a
// failure and an empty one returned; an ASSERT is not possible here, because it needs a function
// returning void.
ClipRecipe One(const std::string& json) {
    const RecipeSet set = RecipeReader::Parse(R"({"clips": [)" + json + "]}", "test.json");
    EXPECT_TRUE(set.errors.empty()) << (set.errors.empty() ? "" : set.errors.front());
    return set.clips.empty() ? ClipRecipe{} : set.clips.front();
}

// Rising zero crossings of the left channel per second, over frames [from, to).
double CrossingsPerSecond(const AudioClip& clip, std::size_t from, std::size_t to) {
    // A periodic wave goes from negative to non-negative once per period, so the count over the
    // time gives hertz. Over half a second one crossing more or less shifts the result by 2 Hz,
    // which the tolerances have to allow for. The range must not be empty, as its length is the
    // divisor.
    int crossings = 0;
    for (std::size_t f = from + 1; f < to; ++f) {
        if (clip.samples[2 * (f - 1)] < 0 && clip.samples[2 * f] >= 0) ++crossings;
    }
    return crossings * static_cast<double>(AudioClip::kSampleRate) / static_cast<double>(to - from);
}

// The largest distance from zero in either channel over frames [from, to), or 0 for an empty
// range. It works in int, since -32768 has no positive counterpart in 16 bits.
int Peak(const AudioClip& clip, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
    return peak;
}

TEST(Synthesizer, AToneSoundsAtItsPitchAndAGlideMovesIt) {
    const AudioClip tone = Synthesizer::Render(One(R"({"name": "a", "layers": [{"wave": "sine", "from": "A4",
        "length": 0.5, "attack": 0.001, "sustain": 1, "release": 0.01}]})"));
    EXPECT_NEAR(CrossingsPerSecond(tone, 0, tone.frames()), 440.0, 5.0);

    const AudioClip glide =
        Synthesizer::Render(One(R"({"name": "g", "layers": [{"wave": "square", "from": 200,
        "to": 800, "length": 1.0, "sustain": 1, "release": 0.01}]})"));
    // The pitch is averaged over the first and the last tenth. A linear glide from 200 to 800 Hz
    // would give about 230 and 770 there, one by equal ratios about 214 and 747; the tolerances
    // accept both. The last 500 frames are left out because the tone fades there.
    const std::size_t tenth = glide.frames() / 10;
    EXPECT_NEAR(CrossingsPerSecond(glide, 0, tenth), 230.0, 30.0);
    EXPECT_NEAR(CrossingsPerSecond(glide, 9 * tenth, glide.frames() - 500), 750.0, 60.0);
}

TEST(Synthesizer, ASongLastsItsStepsAndALoopCarriesItsTailToTheStart) {
    // 16 steps at 120 beats a minute, four steps a beat: two seconds (steps are whole frames).
    const std::string song = R"("tempo": 120, "instruments": {"v": {"wave": "triangle", "release": 0.5}},
        "patterns": {"p": {"v": "- - - - - - - - - - - - - - - C5"}}, "order": ["p"]})";
    const AudioClip loop = Synthesizer::Render(One(R"({"name": "l", "loop": true, )" + song));
    const AudioClip once = Synthesizer::Render(One(R"({"name": "o", )" + song));
    // A step is rounded to whole frames, so 16 steps may be off by up to one frame each.
    EXPECT_NEAR(static_cast<double>(loop.frames()), 2.0 * AudioClip::kSampleRate, 16.0);
    EXPECT_TRUE(loop.loopable);
    EXPECT_GT(once.frames(), loop.frames()); // the last note rings out past the song
    // No note starts within these frames, so what sounds here can only be the tail.
    EXPECT_GT(Peak(loop, 0, 4410), 1000);    // in a loop, the ringing wraps to the start
    EXPECT_EQ(Peak(once, 0, 4410), 0);
}

TEST(Synthesizer, TheLevelIsThePeakAndRenderingIsDeterministic) {
    // The two layers overlap from 0.1 to 0.2 s, so the level has to apply to their sum and not to
    // each layer. Noise is included because it is the part most likely to differ between runs.
    const ClipRecipe recipe = One(R"({"name": "n", "level": 0.5, "layers": [{"wave": "noise", "from": 8000,
        "length": 0.2}, {"wave": "saw", "from": 300, "length": 0.2, "start": 0.1}]})");
    const AudioClip a = Synthesizer::Render(recipe);
    EXPECT_NEAR(Peak(a, 0, a.frames()), 0.5 * 32767, 2);
    EXPECT_EQ(a.samples, Synthesizer::Render(recipe).samples);
    // The second of two equal recipes is compared, which shows that no state, such as that of the
    // noise, passes from one clip to the next.
    EXPECT_EQ(a.samples, Synthesizer::RenderAll({recipe, recipe})[1].samples);
}

TEST(Synthesizer, TheGameHasNineDistinctSoundsAndSevenMusicLoops) {
    // Reads the game's real file, so adding, removing or renaming a clip there calls for a change
    // of the list below.
    const auto file = std::filesystem::path(BUGBOUND_SOURCE_DIR) / "assets/audio/clips.json";
    const RecipeSet recipes = RecipeReader::Load(file);
    ASSERT_TRUE(recipes.errors.empty()) << recipes.errors.front();
    const ClipBank bank = ClipBank::Synthesize(file);
    const std::set<std::string> expected = {
        "bgm_menu",         "bgm_start",      "bgm_give_teleport",     "bgm_give_clone", "bgm_give_scale",
        "bgm_boss",         "bgm_finished",   "sound_boss_attack",     "sound_ui_click", "sound_give",
        "sound_save_point", "sound_dialogue", "sound_trap_open_close", "sound_die",      "sound_jump",
        "sound_teleport"};
    const auto names = bank.names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    std::set<std::vector<std::int16_t>> distinct;
    for (const std::string& name : expected) {
        auto clip = bank.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        // The prefix of the name decides which rules apply: music has to loop and last 6 to 20 s,
        // other sounds play once for at most 1.5 s.
        const bool music = name.rfind("bgm_", 0) == 0;
        EXPECT_EQ(clip->loopable, music) << name;
        if (music) {
            EXPECT_GE(clip->length(), 6.0) << name;
            EXPECT_LE(clip->length(), 20.0) << name;
        } else {
            EXPECT_LE(clip->length(), 1.5) << name;
        }
        const int peak = Peak(*clip, 0, clip->frames());
        EXPECT_GT(peak, 10000) << name; // audible, and below full scale: no clipping
        EXPECT_LT(peak, 32000) << name;
        // Two names with identical samples would collapse into one entry of the set, and the count
        // after the loop would be too small.
        distinct.insert(clip->samples);
    }
    EXPECT_EQ(distinct.size(), expected.size());

    // Headless runs measure the clips instead, when first asked for: the same names, loop flags and
    // lengths to the frame.
    const ClipBank measured = ClipBank::MeasureOnFirstUse(file);
    EXPECT_EQ(measured.names(), names);
    for (const std::string& name : expected) {
        const auto made = bank.Find(name), clip = measured.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_TRUE(clip->measuredOnly()) << name;
        EXPECT_EQ(clip->frames(), made->frames()) << name;
        EXPECT_EQ(clip->loopable, made->loopable) << name;
    }
}

} // namespace
} // namespace bb

namespace bb {
namespace {

// The echo as plainly written: each repeat read from the dry mix, alternating sides; in a loop the
// repeats wrap around the end.
std::vector<float> PlainEcho(const std::vector<float>& dry, bool wrap, std::size_t delay, float gain,
                             int taps) {
    const std::size_t n = dry.size() / 2;
    std::vector<float> out = dry;
    // The gain of repeat t is gain to the power of t; with 0.4 the repeats come at 0.4, 0.16 and
    // 0.064.
    float g = 1.0f;
    for (int t = 1; t <= taps; ++t) {
        g *= gain;
        const std::size_t shift = delay * static_cast<std::size_t>(t);
        for (std::size_t f = 0; f < n; ++f) {
            // In a one-shot nothing has sounded before the start, so there is nothing to repeat
            // yet.
            if (f < shift && !wrap) continue;
            // Adding n * taps first keeps the unsigned difference from passing below zero, as long
            // as the delay is at most n. With n = 50, a delay of 7 and one tap, frame 0 reads
            // frame (0 + 50 - 7) % 50 = 43, near the end of the loop.
            const std::size_t from = (f + n * taps - shift) % n;
            // Odd repeats cross to the other side, even ones come back to their own.
            const bool swap = t % 2 == 1;
            out[2 * f] += g * dry[2 * from + (swap ? 1 : 0)];
            out[2 * f + 1] += g * dry[2 * from + (swap ? 0 : 1)];
        }
    }
    return out;
}

TEST(StereoMix, TheEchoMatchesThePlainOneForOneShotsLoopsAndShortLoops) {
    // The third case delays its last repeat by 4 * 300 = 1200 frames, more than the whole loop. In
    // the fourth only the first repeat fits, as the second would start at frame 140 of 100.
    const struct {
        bool wrap;
        std::size_t frames, delay;
        int taps;
    } cases[] = {{false, 1000, 70, 3},
                 {true, 1000, 70, 3},
                 {true, 1000, 300, 4},
                 {false, 100, 70, 3},
                 {true, 50, 7, 1}};
    for (const auto& c : cases) {
        internal::StereoMix mix(c.frames, c.wrap);
        // A fixed start value gives the same noise in every run. The product wraps at 32 bits on
        // purpose, and the upper 24 bits are scaled to [-0.5, 0.5).
        std::uint32_t state = 12345;
        for (float& v : mix.samples()) {
            state = state * 1664525u + 1013904223u;
            v = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        }
        // Has to be computed before Echo, which changes the mix in place and so destroys the dry
        // signal.
        const std::vector<float> expected = PlainEcho(mix.samples(), c.wrap, c.delay, 0.4f, c.taps);
        mix.Echo(c.delay, 0.4f, c.taps);
        ASSERT_EQ(mix.samples().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(mix.samples()[i], expected[i], 1e-5f)
                << "case " << c.frames << "/" << c.delay << " at " << i;
        }
    }
}

} // namespace
} // namespace bb
