/*
 * Turns argv into an Options value with CLI11, or into an exit code when there is nothing to run.
 * Options bind to fields of one local struct, so one that is not given leaves its field's default.
 * The validators look at the raw text before CLI11 converts it. The --size text is kept aside and
 * split by ParseSize after the parse. Conditions that depend on a file's contents are left to
 * Application::Run.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// A whole decimal number of at most 64 bits: alone, CLI11 reads "0x10" as 16, takes "-1" and
// "" for an unsigned option and wraps a number past 64 bits.
CLI::Validator WholeNumber() {
    return CLI::Validator(
        [](const std::string& text) {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            // from_chars takes no sign or 0x prefix here and stops at the first character it
            // cannot use, so at == end is what refuses "12x", and "0x10" (read as 0, stopping at
            // the x). A number past 64 bits comes back as an error.
            const auto [at, error] = std::from_chars(text.data(), end, value);
            return !text.empty() && error == std::errc() && at == end
                       ? std::string{}
                       : "expected a whole decimal number below 2^64, not '" + text + "'";
        },
        "UINT");
}

// A finite decimal number in [low, high]; NaN passes a plain range check.
CLI::Validator FiniteNumber(double low, double high) {
    return CLI::Validator(
        [low, high](const std::string& text) {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, value);
            // from_chars reads "inf" and "nan" without an error, so isfinite has to refuse them.
            // Exponents pass: "1e-2" is 0.01.
            const bool ok = !text.empty() && error == std::errc() && at == end && std::isfinite(value) &&
                            value >= low && value <= high;
            return ok ? std::string{}
                      : fmt::format("expected a number from {} to {}, not '{}'", low, high, text);
        },
        "NUMBER");
}

// An empty folder name would quietly mean the user's real data folder.
CLI::Validator NotEmpty() {
    return CLI::Validator(
        [](const std::string& text) {
            return text.empty() ? std::string("must not be empty") : std::string{};
        },
        "TEXT");
}

} // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Bugbound: a side-view puzzle platformer", "bugbound"};
    cli.add_flag("--headless", o.headless, "Run without a window or audio device");
    cli.add_flag("--verbose", o.verbose, "Show info lines on stderr too, not only warnings and errors");
    cli.add_flag("--console", o.console, "Show the on-screen log console from the start (F12 toggles it)");
    // Checks run in the order they are added, so the range only sees text that is already a whole
    // number. 0 is refused here; a run without a limit leaves the option out.
    cli.add_option("--frames", o.frames, "Stop after N frames and exit 0")
        ->check(WholeNumber())
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1000000000}));
    cli.add_option("--hash-every", o.hashEvery, "Log a hash of the game's state every N frames (replays)")
        ->check(WholeNumber());
    cli.add_option("--dt", o.dt, "Fixed frame time in seconds instead of the clock")
        ->check(FiniteNumber(0.0001, 1.0));
    // The field is optional because 0 and absent differ: any value given, even 0, makes
    // Application::Run turn vsync off.
    cli.add_option("--fps", o.fps, "Cap the frame rate at N by sleeping, without vsync; 0: no cap")
        ->check(WholeNumber())
        ->check(CLI::Range(0, 1000));
    cli.add_option("--frame-stats", o.frameStats,
                   "Write each frame's interval, work, present, file-write and sleep times to FILE");
    cli.add_option("--data-dir", o.dataDir, "Folder for save files and preferences")->check(NotEmpty());
    cli.add_option("--log-file", o.logFile, "Also write the log to FILE");
    cli.add_option("--input", o.inputScript, "Play the input script FILE")->check(CLI::ExistingFile);
    auto* record = cli.add_option("--record", o.recordFile, "Record the devices' input to the script FILE");
    // needs() only ties this to --record; whether the script has checkpoints is known once
    // Application::Run has loaded it.
    cli.add_flag("--record-leg", o.recordLeg,
                 "With --record and an --input that waits for checkpoints: record the devices from the "
                 "script's last checkpoint on, as a route fragment (docs/route.md)")
        ->needs(record);
    cli.add_option("--seed", o.seed, "Seed for every random choice the game makes")->check(WholeNumber());
    cli.add_option("--assets", o.assets, "Asset folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", o.scene, "Start scene under assets/scenes/");
    cli.add_option("--platform", o.platform, "desktop, or emulate a phone: android, iphone")
        ->check(CLI::IsMember({"desktop", "android", "iphone"}));
    cli.add_option("--host-login", o.hostLogin, "How the host stand-in answers a login: ok, fail")
        ->check(CLI::IsMember({"ok", "fail"}));
    cli.add_option("--host", o.host, "The host application: desktop (built-in stand-in), jvm (a Java VM)")
        ->check(CLI::IsMember({"desktop", "jvm"}));
    cli.add_option("--host-classpath", o.hostClasspath,
                   "jvm: the host's class path, folders and jars (default: the Java stand-in built here)");
    cli.add_option("--language", o.language, "The texts' language for this run: zh (Chinese), en (English)")
        ->check(CLI::IsMember({"zh", "en"}));
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE (headless too)");
    cli.add_option("--screenshot-frame", o.screenshotFrame, "Take the --screenshot at frame N instead")
        ->check(WholeNumber())
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1000000000}));
    std::string size;
    cli.add_option("--size", size, "Window or headless screen size in pixels, WxH (default 1280x720)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                int w = 0, h = 0;
                return ParseSize(text, w, h) ? std::string{}
                                             : "expected WxH with each 1..8192, e.g. 1280x720";
            },
            "WxH"));
    // CallForHelp derives from ParseError, so its handler has to come first, or --help would exit
    // with 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        for (char& ch : message) {
            if (ch == '\n') ch = ' ';
        }
        std::fprintf(stderr, "bugbound: %s\n", message.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    // The validator has already accepted this text, so the result needs no check. Empty means no
    // --size, and the default size stays.
    if (!size.empty()) ParseSize(size, o.width, o.height);
    // 0 can stand for "not given" because the option's range starts at 1.
    if (o.screenshotFrame && o.screenshot.empty()) {
        std::fprintf(stderr, "bugbound: --screenshot-frame needs --screenshot\n");
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    // For "1280x720" x is 4, which gives "1280" and "720". A second x lands in the height part and
    // fails there as a non-digit.
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto number = [](std::string_view digits, int& out) {
        // Four digits at most keep v within 9999, so it cannot overflow. Leading zeros count:
        // "0720" passes, "00720" does not.
        if (digits.empty() || digits.size() > 4) return false;
        int v = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        out = v;
        return v >= 1 && v <= 8192;
    };
    // number() stores its value before the range test, so both halves go to locals first: "1280x0"
    // must leave the caller's width alone.
    int w = 0, h = 0;
    const std::string_view all(text);
    if (!number(all.substr(0, x), w) || !number(all.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

} // namespace app
