#include "app/CommandLine.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace app {

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Bugbound: a side-view puzzle platformer", "bugbound"};
    cli.add_flag("--headless", o.headless, "Run without a window or audio device");
    cli.add_option("--frames", o.frames, "Stop after N frames and exit 0")
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1000000000}));
    cli.add_option("--dt", o.dt, "Fixed frame time in seconds instead of the clock")
        ->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--data-dir", o.dataDir, "Folder for save files and preferences");
    cli.add_option("--log-file", o.logFile, "Also write the log to FILE");
    cli.add_option("--input", o.inputScript, "Play the input script FILE")->check(CLI::ExistingFile);
    cli.add_option("--record", o.recordFile, "Record the devices' input to the script FILE");
    cli.add_option("--seed", o.seed, "Seed for every random choice the game makes");
    cli.add_option("--assets", o.assets, "Asset folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", o.scene, "Start scene under assets/scenes/");
    cli.add_option("--platform", o.platform, "desktop, or emulate a phone: android, iphone")
        ->check(CLI::IsMember({"desktop", "android", "iphone"}));
    cli.add_option("--host-login", o.hostLogin, "How the desktop host stand-in answers a login: ok, fail")
        ->check(CLI::IsMember({"ok", "fail"}));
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
    return o;
}

} // namespace app
