// Costs of the durable write and of one log line. Files go to BUGBOUND_BENCH_DIR if set, else to the
// system temp folder; fsync times depend on the disk under it.

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two runs at the same time apart. Within one process both
// benchmarks get the same folder, and each deletes it when it finishes, so it is created again on
// every call. An empty BUGBOUND_BENCH_DIR counts as unset.
fs::path BenchFolder() {
    const char* env = std::getenv("BUGBOUND_BENCH_DIR");
    fs::path folder = env != nullptr && *env != '\0' ? fs::path(env) : fs::temp_directory_path();
    folder /= "bugbound-bench-io-" + std::to_string(::getpid());
    fs::create_directories(folder);
    return folder;
}

void BM_WriteFileAtomic4K(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / "save.json";
    const std::string bytes(4096, 's');
    // The path stays the same, so every pass after the first writes over an existing save.json.
    for (auto _ : state) {
        const bb::WriteResult result = bb::WriteFileAtomic(file, bytes);
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            // SkipWithError does not leave the loop by itself; breaking out still reaches the
            // cleanup below.
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_WriteFileAtomic4K)->Unit(benchmark::kMicrosecond);

void BM_LogInfoToFileWithSubscriber(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    bb::Log::Reset();
    bb::Log::SetStderrEnabled(false);
    bb::Log::SetMainThread();
    if (!bb::Log::OpenFile(folder / "run.log")) {
        state.SkipWithError("cannot open the log file");
        return;
    }
    std::size_t delivered = 0;
    // The lambda holds a reference to the local counter, so it must not be called once this
    // function has returned.
    bb::Log::Subscribe([&](const bb::LogMessage& m) { delivered += m.text.size(); });
    std::uint64_t frame = 0;
    for (auto _ : state) {
        // The frame number rises with each line, and setting it is part of the timed work.
        bb::Log::SetFrame(++frame);
        bb::Log::Info("Player entered trigger {} at {:.2f}", "door-3", 12.5);
    }
    benchmark::DoNotOptimize(delivered);
    bb::Log::Reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_LogInfoToFileWithSubscriber)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
