#pragma once
// What every fuzz target shares: a quiet log, a scratch folder of its own for readers that take a
// path, and the input as text. A target calls Quiet() once and returns 0 for every input; a fault
// is a crash, a sanitizer report or a broken invariant (Require).

#include "engine/io/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Silences the log's stderr sink: libFuzzer's own output is the report.
inline void Quiet() {
    static const bool done = [] {
        bb::Log::SetStderrEnabled(false);
        bb::Log::SetMainThread();
        return true;
    }();
    (void)done;
}

// A folder for this process alone (in memory where the system has one), made on first use.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path p = base / ("bugbound-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        std::atexit([] { std::filesystem::remove_all(Scratch()); });
        return p;
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// An invariant of the reader: its failure is a finding like a crash.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
