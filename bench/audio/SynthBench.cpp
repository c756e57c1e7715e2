// Start-up cost of the game's audio: reading assets/audio/clips.json and synthesizing every clip,
// as AudioSystem::Create does on a first start (target: at most 50 ms for all clips), and reading
// them back from the clip cache, as every later start in a window does.

#include "engine/audio/ClipBank.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/io/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

const std::filesystem::path kRecipes = std::filesystem::path(BUGBOUND_SOURCE_DIR) / "assets/audio/clips.json";

void BM_SynthesizeAllClips(benchmark::State& state) {
    std::size_t clips = 0;
    for (auto _ : state) {
        bb::ClipBank bank = bb::ClipBank::Synthesize(kRecipes);
        clips = bank.size();
        benchmark::DoNotOptimize(bank);
    }
    state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on one thread, to see the cost of the recipes themselves.
void BM_SynthesizeAllClipsOneThread(benchmark::State& state) {
    const bb::RecipeSet recipes = bb::RecipeReader::Load(kRecipes);
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const bb::ClipRecipe& r : recipes.clips) {
            bb::AudioClip clip = bb::Synthesizer::Render(r);
            seconds += clip.length();
            benchmark::DoNotOptimize(clip);
        }
    }
    state.counters["audioSeconds"] = seconds;
}
BENCHMARK(BM_SynthesizeAllClipsOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// A window's start with the cache filled by an earlier run.
void BM_LoadAllClipsFromCache(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bugbound-bench-clip-cache";
    std::filesystem::remove_all(folder);
    const bb::ClipCache cache(folder);
    bb::ClipBank::Synthesize(kRecipes, &cache); // fills it
    std::size_t clips = 0;
    for (auto _ : state) {
        bb::ClipBank bank = bb::ClipBank::Synthesize(kRecipes, &cache);
        clips = bank.size();
        benchmark::DoNotOptimize(bank);
    }
    state.counters["clips"] = static_cast<double>(clips);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAllClipsFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
