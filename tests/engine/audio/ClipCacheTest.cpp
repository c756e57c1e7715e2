/*
 * Tests the storing of rendered clips in files, first as plain bytes and then underneath a
 * ClipBank. Encode ties the bytes to the recipe they were rendered from, and Decode gives a clip
 * back only when the recipe matches and the bytes are intact. The bank tries the cache first,
 * renders what it can't get there and writes that back. A headless bank goes another way: it
 * measures its clips at first use and does not render samples.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/ClipBank.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/io/AtomicFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace bb {
namespace {

namespace fs = std::filesystem;

// One one-shot and one loop, so both kinds pass through the cache. The song plays an eight-step
// pattern twice: 16 steps at 240 beats a minute and four steps a beat last 1 s.
constexpr const char* kRecipes = R"({"clips": [
    {"name": "beep", "level": 0.5, "layers": [{"wave": "square", "from": 440, "length": 0.05}]},
    {"name": "song", "loop": true, "tempo": 240, "instruments": {"v": {"wave": "triangle"}},
     "patterns": {"p": {"v": "C5 . E5 . G5 . . ."}}, "order": ["p", "p"]}]})";

struct CacheFixture : ::testing::Test {
    // The folder carries the name of the running test, so tests do not find one another's cached
    // clips.
    fs::path dir = fs::path(BUGBOUND_TEST_TMP) / "clip-cache" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path recipeFile = dir / "clips.json";
    fs::path folder = dir / "cache";

    void SetUp() override {
        // Files left by an earlier run would be read as cached clips, so the test has to begin
        // with an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(WriteFileAtomic(recipeFile, kRecipes).ok);
    }
    static ClipRecipe Recipe(const std::string& json) {
        // A clip the parser refuses is missing from the list, and at() then throws, so a mistake
        // in a test's JSON shows up at once.
        return RecipeReader::Parse(R"({"clips": [)" + json + "]}", "test.json").clips.at(0);
    }
    // A file that can't be read counts as empty, which makes a comparison fail and not crash.
    std::string Bytes(const fs::path& file) const { return ReadWholeFile(file).value_or(""); }
};

TEST_F(CacheFixture, AClipComesBackAsItWasStoredAndOnlyForItsOwnRecipe) {
    const ClipRecipe recipe =
        Recipe(R"({"name": "a", "layers": [{"wave": "saw", "from": 300, "length": 0.1}]})");
    const AudioClip clip = Synthesizer::Render(recipe);
    const std::string bytes = ClipCache::Encode(recipe, clip);
    const std::optional<AudioClip> back = ClipCache::Decode(recipe, bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "a");
    EXPECT_EQ(back->samples, clip.samples);
    EXPECT_EQ(back->loopable, clip.loopable);

    // Any change of the recipe (here one value of its voice) gives another key: no stale clip.
    ClipRecipe changed = recipe;
    changed.layers[0].voice.decay += 0.01f;
    EXPECT_FALSE(ClipCache::Decode(changed, bytes));
    EXPECT_NE(ClipCache::KeyOf(changed), ClipCache::KeyOf(recipe));
}

TEST_F(CacheFixture, ADamagedFileIsNeverTakenForAClip) {
    const ClipRecipe recipe =
        Recipe(R"({"name": "a", "layers": [{"wave": "sine", "from": 500, "length": 0.1}]})");
    const std::string good = ClipCache::Encode(recipe, Synthesizer::Render(recipe));
    // The sizes of the header fields in order, 40 bytes together; the samples follow. It must be
    // kept in step with what Encode writes, or the cases below damage other places than their
    // names say.
    const std::size_t samplesStart = 8 + 4 + 8 + 4 + 4 + 4 + 8;
    std::string flipped = good, badFormat = good;
    // Flips a single bit at byte 1040, inside the samples. Length and header stay right, so only a
    // check over the contents can notice it.
    flipped[samplesStart + 1000] ^= 0x10;
    // Byte 8 is the first one of the second header field, which holds the format.
    badFormat[8] ^= 1;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, samplesStart)},
        {"cut short", good.substr(0, good.size() - 9)},
        {"one byte more", good + "x"},
        {"a sample changed", flipped},
        {"another format", badFormat},
        {"not a clip", std::string(good.size(), 'z')},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(ClipCache::Decode(recipe, bytes)) << what;
}

TEST_F(CacheFixture, TheBankReadsCachedClipsBackAndRemakesMissingOrDamagedOnes) {
    const ClipCache cache(folder);
    // The folder does not exist yet, so this run renders both clips and leaves their files behind
    // for the steps below.
    const ClipBank first = ClipBank::Synthesize(recipeFile, &cache);
    ASSERT_EQ(first.size(), 2u);
    // The cache names its files by recipe, so the test reads the same recipes to find them.
    const RecipeSet recipes = RecipeReader::Load(recipeFile);
    const ClipRecipe& beep = recipes.clips.at(0);
    const ClipRecipe& song = recipes.clips.at(1);
    ASSERT_TRUE(fs::exists(cache.FileFor(beep)));
    ASSERT_TRUE(fs::exists(cache.FileFor(song)));
    const std::string songBytes = Bytes(cache.FileFor(song));

    // A stored clip is what the next start reads, not made again: a planted clip under the right
    // key comes back as planted.
    AudioClip planted = *first.Find("beep");
    // The sample count stays as it was, but a constant 1234 is nothing the beep's recipe would
    // render, so these samples can only come from the file.
    planted.samples.assign(planted.samples.size(), 1234);
    ASSERT_TRUE(WriteFileAtomic(cache.FileFor(beep), ClipCache::Encode(beep, planted)).ok);
    EXPECT_EQ(ClipBank::Synthesize(recipeFile, &cache).Find("beep")->samples, planted.samples);

    // A damaged file is ignored, the clip made again and the file replaced by a good one.
    ASSERT_TRUE(WriteFileAtomic(cache.FileFor(song), songBytes.substr(0, songBytes.size() / 2)).ok);
    const ClipBank again = ClipBank::Synthesize(recipeFile, &cache);
    EXPECT_EQ(again.Find("song")->samples, first.Find("song")->samples);
    // The same bytes as the first time: rendering and encoding must not depend on the run.
    EXPECT_EQ(Bytes(cache.FileFor(song)), songBytes);
}

TEST_F(CacheFixture, AHeadlessBankReadsItsRecipesOnlyWhenAClipIsFirstAskedFor) {
    const fs::path later = dir / "later.json";
    // The order matters: the bank is made before the file exists, so reading it here already would
    // leave the bank without clips.
    const ClipBank bank = ClipBank::MeasureOnFirstUse(later); // no file yet: nothing read
    ASSERT_TRUE(WriteFileAtomic(later, kRecipes).ok);
    const auto beep = bank.Find("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_TRUE(beep->measuredOnly());
    // A measured clip has to be as long as the rendered one to the frame, or sounds would end at
    // other times in headless runs.
    EXPECT_EQ(beep->frames(), Synthesizer::Render(RecipeReader::Load(later).clips.at(0)).frames());
    EXPECT_EQ(bank.size(), 2u);
}

TEST_F(CacheFixture, AnUnwritableCacheOnlyCostsTheTimeToMakeTheClips) {
    // A plain file takes the place of the cache folder, so no clip can be stored under it.
    ASSERT_TRUE(WriteFileAtomic(folder, "a file where the folder should be").ok);
    const ClipCache cache(folder);
    const ClipBank bank = ClipBank::Synthesize(recipeFile, &cache);
    EXPECT_EQ(bank.size(), 2u);
    EXPECT_FALSE(bank.Find("song")->samples.empty());
}

} // namespace
} // namespace bb
