// Determinism: a replay with a fixed frame time gives the same state hash (--hash-every) at every
// checked frame, run twice and with rendering on (a headless run with --screenshot draws every
// frame offscreen) and off, on the chapter's routes.

#include "RunBinary.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

struct Route {
    const char* name;
    std::multimap<int, std::string> events;
    int frames;
};

// "frame hash" for each "State hash: ..." line of the log.
std::vector<std::string> Hashes(const std::string& log) {
    const std::regex line("(\\d+) I State hash: ([0-9a-f]{16})");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str() + " " + (*it)[2].str());
    return out;
}

TEST(Determinism, AReplayGivesTheSameStateHashesTwiceAndWithRenderingOnOrOff) {
    const auto dir = e2e::TestFolder("determinism");
    // A new game into Level2, its save point and its spikes; then, on the files it left, Continue
    // and back to Level1's save point.
    const Route routes[] = {
        {"new-game",
         {{10, "key_down return"},
          {12, "key_up return"},
          {130, "key_down right"},
          {277, "key_down space"},
          {289, "key_up space"},
          {530, "key_up right"}},
         640},
        {"continue",
         {{10, "key_down return"},
          {12, "key_up return"},
          {130, "key_down left"},
          {250, "key_down space"},
          {262, "key_up space"},
          {400, "key_up left"}},
         460},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        WriteText(dir / "input.txt", e2e::PlayScript(route.events, route.frames));
        // Each run starts from the same copy of the data folder.
        if (fs::exists(dir / "data")) {
            fs::remove_all(dir / "start");
            fs::copy(dir / "data", dir / "start", fs::copy_options::recursive);
        }
        std::vector<std::string> runs[3];
        for (int run = 0; run < 3; ++run) {
            if (fs::exists(dir / "start")) {
                fs::remove_all(dir / "data");
                fs::copy(dir / "start", dir / "data", fs::copy_options::recursive);
            } else if (run > 0) {
                fs::remove_all(dir / "data");
            }
            const std::string render = run == 2 ? " --screenshot " + (dir / "last.png").string() : "";
            const auto r = RunProgram(
                "--headless --dt 0.0166667 --seed 7 --hash-every 5 --frames " + std::to_string(route.frames) +
                    " --input " + (dir / "input.txt").string() + " --data-dir " + (dir / "data").string() +
                    " --log-file " + (dir / "log.txt").string() + render,
                dir);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            runs[run] = Hashes(ReadFile(dir / "log.txt"));
        }
        ASSERT_EQ(runs[0].size(), static_cast<std::size_t>(route.frames / 5));
        EXPECT_EQ(runs[1], runs[0]) << "the same replay twice";
        EXPECT_EQ(runs[2], runs[0]) << "with rendering on";
        // The hash follows the state: the character moves, so the hashes are not all alike.
        std::set<std::string> distinct;
        for (const std::string& h : runs[0])
            distinct.insert(h.substr(h.find(' ') + 1));
        EXPECT_GT(distinct.size(), runs[0].size() / 2);
    }
}

TEST(Determinism, TheHashSeesTheSeedOfTheRandomGenerator) {
    const auto dir = e2e::TestFolder("determinism-seed");
    std::string hashes[2];
    for (int seed = 0; seed < 2; ++seed) {
        const auto r = RunProgram("--headless --dt 0.0166667 --frames 20 --hash-every 20 --seed " +
                                      std::to_string(seed) + " --data-dir " + (dir / "data").string() +
                                      " --log-file " + (dir / "log.txt").string(),
                                  dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto h = Hashes(ReadFile(dir / "log.txt"));
        ASSERT_EQ(h.size(), 1u);
        hashes[seed] = h[0];
    }
    EXPECT_NE(hashes[0], hashes[1]);
}

} // namespace
