#pragma once
// The command line of the bugbound executable (see README.md, "Command line").

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool verbose = false;        // info lines on stderr too (the log file always has them)
    bool console = false;        // show the log console from the first frame
    std::uint64_t frames = 0;    // 0: run until quit
    std::uint64_t hashEvery = 0; // log the state hash every N frames; 0: never
    std::optional<double> dt;    // fixed frame time instead of the clock
    std::optional<int> fps;      // frame-rate cap by sleeping (no vsync then); 0: no cap, no waiting
    std::string frameStats;      // per-frame timings to this file
    std::string dataDir;
    std::string logFile;
    std::string inputScript;
    std::string recordFile;
    bool recordLeg = false;
    std::optional<std::uint64_t> seed;
    std::string assets;                // asset folder; default: the source tree's assets/
    std::string scene = "Persistent";  // the start scene under assets/scenes/
    std::string platform = "desktop";  // desktop, or an emulated phone: android, iphone
    std::string hostLogin = "ok";      // the host stand-in's login (C++ or Java): ok or fail
    std::string host = "desktop";      // the host: desktop (the C++ stand-in) or jvm (a Java VM)
    std::string hostClasspath;         // jvm: the class path; empty: the stand-in jar built here
    std::string language;              // zh or en for this run, over the saved option; empty: the saved one
    std::string screenshot;            // PNG of the last frame (or of screenshotFrame) to write
    std::uint64_t screenshotFrame = 0; // 0: the last frame
    int width = 1280;                  // --size WxH: the window, or the headless screen
    int height = 720;
};

// Parses argv. Returns the options, or sets `exitCode` (0 after --help, 2 on a bad option, with
// one line on stderr naming it) and returns nothing.
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode);
// Reads "WxH" (each 1..8192) into width and height; false (nothing written) otherwise.
bool ParseSize(const std::string& text, int& width, int& height);

} // namespace app
