// Costs of writing and reading each save file with a full late-game record: 17 bug logs, 30 world
// mechanisms, 10 rooms, every ability, plugin and dialogue. The Save* and Load* cases go through
// SaveLoadManager as the game does, so a write includes the fsyncs and the atomic replace. Files go
// to BUGBOUND_BENCH_DIR if set, else to the system temp folder; fsync times depend on the disk.

#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "game/framework/SingletonComponent.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveLoadManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace game;

// The index shifts both coordinates, so one name gives a different key for each index:
// Key("BugLog", 2) returns "BugLog(25.00, -5.00, 0.00)".
std::string Key(const char* name, int i) {
    return fmt::format("{}({:.2f}, {:.2f}, 0.00)", name, 12.5 * i, -3.0 - i);
}

// Changes only the records in memory; the caller has to save them before a load can read them
// back. Changing a count or a string here changes the amount of data written, so timings taken
// before and after no longer compare.
void FillFullRecords(SaveLoadManager& m) {
    GameData& game = m.gameData();
    game.SaveLevel = "Level9";
    game.PlayerPosition = {203.75f, -151.5f, 0.0f};
    // Indices divisible by 3 become "SavePoint" and the rest "ControlButton", 10 and 20 of the 30;
    // the flag is true for the 15 even indices.
    for (int i = 0; i < 30; ++i)
        game.SetTrap(Key(i % 3 ? "ControlButton" : "SavePoint", i), std::make_shared<TrapData>(i % 2 == 0));

    PlayerData& player = m.playerData();
    // Relies on the numeric values of SpeakerGroupKey, so renumbering that enum changes which
    // groups are stored.
    for (int k = 1; k <= 14; ++k)
        player.AddDialogues(static_cast<SpeakerGroupKey>(k));
    player.BugLogCount = 17;
    player.DieCount = 42;
    for (int i = 1; i <= 10; ++i)
        player.AddEnterLevel(fmt::format("Level{}", i));
    for (int i = 0; i < 17; ++i)
        player.SetTrap(Key("BugLog", i), std::make_shared<TrapData>(true));
    for (int t = 1; t <= 3; ++t) {
        player.AddAbilitie(
            std::make_shared<AbilityData>(static_cast<AbilityType>(t), AbilityVoluntaryStatus::Passive));
    }
    // The type alternates between values 0 and 1, giving two plugins of each.
    for (int i = 0; i < 4; ++i) {
        player.SetPlugin(Key("AbilityPlugin", i),
                         std::make_shared<PluginData>(static_cast<PluginType>(i % 2), PluginStatus::Spare));
    }
    m.settingData().Music = 0.8f;
    m.settingData().Sound = 0.65f;
    m.settingData().BgmIndex = 3;
}

// An engine with a started SaveLoadManager on a fresh bench folder, its records full.
struct Bench {
    fs::path folder;
    std::unique_ptr<bb::Engine> engine;
    // Borrowed from the engine, which owns the object it sits on; not valid once the engine is
    // reset.
    SaveLoadManager* manager = nullptr;

    // The folder override comes before the engine exists, so the manager starts on the bench
    // folder. The three saves at the end give the load cases files to read.
    Bench() {
        const char* env = std::getenv("BUGBOUND_BENCH_DIR");
        // A variable that is set but empty counts as unset.
        folder = env != nullptr && *env != '\0' ? fs::path(env) : fs::temp_directory_path();
        folder /= "bugbound-bench-saves-" + std::to_string(::getpid());
        // Clears what an earlier run under the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        bb::Log::Reset();
        bb::Log::SetStderrLevel(bb::LogLevel::Warning);
        bb::DataFolder::Reset();
        bb::DataFolder::SetOverride(folder);
        engine = std::make_unique<bb::Engine>();
        manager = engine->CreateObject("SaveLoadManager")->AddComponent<SaveLoadManager>();
        // This step lets the manager start before its records are filled and saved.
        engine->Step(0.02);
        FillFullRecords(*manager);
        manager->Save();
        manager->SavePlayer();
        manager->SaveSetting();
    }
    ~Bench() {
        // The engine goes first, while the folder and its override still stand, so its teardown
        // still finds the bench folder.
        engine.reset();
        fs::remove_all(folder);
        bb::DataFolder::Reset();
    }
    // Throws if the file does not exist, so a save must have come first.
    std::uintmax_t Size(const char* name) const { return fs::file_size(folder / name); }
};

// The method is a template argument, so one body serves all three files. Building the Bench falls
// outside the timed loop, and the size is read after the last write.
template <void (SaveLoadManager::*Write)()> void WriteCase(benchmark::State& state, const char* file) {
    Bench b;
    for (auto _ : state)
        (b.manager->*Write)();
    state.counters["bytes"] = static_cast<double>(b.Size(file));
}

void BM_SaveGameFile(benchmark::State& s) {
    WriteCase<&SaveLoadManager::Save>(s, SaveLoadManager::kGameFileName);
}
void BM_SavePlayerFile(benchmark::State& s) {
    WriteCase<&SaveLoadManager::SavePlayer>(s, SaveLoadManager::kPlayerFileName);
}
void BM_SaveSettingFile(benchmark::State& s) {
    WriteCase<&SaveLoadManager::SaveSetting>(s, SaveLoadManager::kSettingFileName);
}
BENCHMARK(BM_SaveGameFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavePlayerFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSettingFile)->Unit(benchmark::kMicrosecond);

// Each iteration reads again the file that the Bench constructor saved.
void BM_LoadGameFile(benchmark::State& state) {
    Bench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.manager->Load());
}
void BM_LoadPlayerFile(benchmark::State& state) {
    Bench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.manager->LoadPlayer());
}
void BM_LoadSettingFile(benchmark::State& state) {
    Bench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.manager->LoadSetting());
}
BENCHMARK(BM_LoadGameFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPlayerFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSettingFile)->Unit(benchmark::kMicrosecond);

// The text alone, without the file system: what the save format itself costs.
void BM_FormatPlayerText(benchmark::State& state) {
    // Needed here only for its filled player record.
    Bench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFormat::Write(b.manager->playerData()));
}
void BM_ParsePlayerText(benchmark::State& state) {
    Bench b;
    // Written once before the loop, so only parsing is timed.
    const std::string text = SaveFormat::Write(b.manager->playerData());
    std::shared_ptr<game::PlayerData> record;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFormat::ReadPlayerData(text, record));
}
BENCHMARK(BM_FormatPlayerText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParsePlayerText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
