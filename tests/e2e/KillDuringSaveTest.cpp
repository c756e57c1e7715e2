// Kill during save: the real binary plays a route that saves at every turn and is killed (SIGKILL)
// at random moments. After each kill every save file must be whole (its old or its new complete
// version) and present, and the next launch must load it without an error.
//
// BUGBOUND_KILLS sets the number of kills (scripts/kill-saves runs 1,000); BUGBOUND_KILL_SEED
// replays one run's moments.

#include "RunBinary.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

#ifdef BUGBOUND_SANITIZED
constexpr int kDefaultKills = 20; // the sanitizer build runs the route several times slower
#else
constexpr int kDefaultKills = 200;
#endif
constexpr int kRouteFrames = 3000;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// Continue puts the character on Level2's save point; it walks to Level1's and back, jumping the pit
// each way: every save point it touches and every room it enters writes a save file. "x" taps
// dismiss the conversations.
std::string ShuttleRoute() {
    std::multimap<int, std::string> events = {{10, "key_down return"}, {12, "key_up return"}};
    for (int t = 130, leg = 0; t + 280 < kRouteFrames; t += 300, ++leg) {
        const std::string way = leg % 2 == 0 ? "left" : "right";
        const int jump = t + (leg % 2 == 0 ? 120 : 124);
        events.emplace(t, "key_down " + way);
        events.emplace(jump, "key_down space");
        events.emplace(jump + 12, "key_up space");
        events.emplace(t + 270, "key_up " + way);
    }
    return e2e::PlayScript(std::move(events), kRouteFrames);
}

// The chapter's opening as a new game: into Level2, onto its save point, into its spikes.
std::string NewGameRoute() {
    std::multimap<int, std::string> events = {{10, "key_down return"}, {12, "key_up return"},
                                              {130, "key_down right"}, {277, "key_down space"},
                                              {289, "key_up space"},   {530, "key_up right"}};
    return e2e::PlayScript(std::move(events), 640);
}

class KillRun {
public:
    explicit KillRun(fs::path dir) : m_dir(std::move(dir)) {}

    // Starts the binary headless on the data folder; its output goes to `name`.log.
    pid_t Start(const std::string& script, int frames, const std::string& name) {
        WriteText(m_dir / (name + ".txt"), script);
        m_args = {BUGBOUND_BINARY, "--headless",
                  "--dt",          "0.0166667",
                  "--seed",        "0",
                  "--frames",      std::to_string(frames),
                  "--input",       (m_dir / (name + ".txt")).string(),
                  "--data-dir",    (m_dir / "data").string(),
                  "--log-file",    (m_dir / (name + ".log")).string()};
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::vector<char*> argv;
            for (std::string& a : m_args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }
    // Runs to the end; the exit status.
    int Run(const std::string& script, int frames, const std::string& name) {
        int status = 0;
        ::waitpid(Start(script, frames, name), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path data() const { return m_dir / "data"; }
    std::string Log(const std::string& name) const { return ReadFile(m_dir / (name + ".log")); }

private:
    fs::path m_dir;
    std::vector<std::string> m_args;
};

// The members each file must have, in order (docs/save-format.md).
const std::map<std::string, std::vector<std::string>> kLayouts = {
    {"dataGame.sav", {"SaveChapter", "SaveLevel", "PlayerPosition", "Traps"}},
    {"dataPlayer.sav",
     {"Dialogues", "BossDie", "BugLogCount", "DieCount", "EnterLevels", "Traps", "Abilities", "Plugins"}},
};

// Empty when `file` is a whole save file; otherwise what is wrong with it.
std::string Damage(const fs::path& file, const std::vector<std::string>& members) {
    if (!fs::exists(file)) return "missing";
    const std::string text = ReadFile(file);
    if (text.empty() || text.back() != '\n') return "cut short: " + text;
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const std::exception& e) {
        return std::string("not JSON (") + e.what() + "): " + text;
    }
    if (!root.is_object()) return "not an object: " + text;
    std::vector<std::string> keys;
    for (const auto& item : root.items())
        keys.push_back(item.key());
    if (!members.empty() && keys != members) return "other members: " + text;
    return {};
}

std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = log.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = log.substr(at, end - at);
        if (line.find(" E ") != std::string::npos || line.find("corrupt") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

TEST(KillDuringSave, EverySaveFileStaysWholeAndLoadsAfterAKillAtAnyMoment) {
    const auto dir = e2e::TestFolder("kill-during-save");
    KillRun run(dir);
    ASSERT_EQ(run.Run(NewGameRoute(), 640, "new-game"), 0) << run.Log("new-game");
    const std::string route = ShuttleRoute();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run.Run(route, kRouteFrames, "whole"), 0) << run.Log("whole");
    const auto routeTime = std::chrono::steady_clock::now() - started;
    const std::string whole = run.Log("whole");
    ASSERT_TRUE(ErrorLines(whole).empty()) << whole;
    ASSERT_GE(CountOf(whole, "Current level:"), 8) << "the route shuttles between the rooms\n" << whole;
    ASSERT_GE(CountOf(whole, "SOUND_SAVE_POINT"), 8) << whole;

    const int kills = EnvInt("BUGBOUND_KILLS", kDefaultKills);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("BUGBOUND_KILL_SEED", int(std::random_device{}() >> 1)));
    std::cout << "kill-during-save: " << kills << " kills, BUGBOUND_KILL_SEED=" << seed << "\n";
    std::mt19937 random(seed);
    // Up to the whole route's time, so a kill can fall at start-up, the loads, or any save.
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(routeTime * 11 / 10).count());
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k) + ", BUGBOUND_KILL_SEED=" + std::to_string(seed));
        const pid_t child = run.Start(route, kRouteFrames, "killed");
        // A launch that ends before its moment is not waited for past its end (the route's time
        // measured in a stall of the machine would otherwise make every kill wait that long).
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(moment(random));
        int status = 0;
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < killAt) {
            ended = ::waitpid(child, &status, WNOHANG) == child;
            if (!ended) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        for (const auto& [name, members] : kLayouts) {
            ASSERT_EQ(Damage(run.data() / name, members), "") << name;
        }
        ASSERT_EQ(Damage(run.data() / "prefs.json", {}), "") << "prefs.json";
        // The killed launch read the files left by the kill before it.
        const std::string log = run.Log("killed");
        if (log.find("Load SettingData Done") != std::string::npos) {
            ASSERT_TRUE(ErrorLines(log).empty()) << log;
        }
    }
    ASSERT_EQ(run.Run(route, 200, "after"), 0);
    EXPECT_TRUE(ErrorLines(run.Log("after")).empty()) << run.Log("after");
    for (const auto& entry : fs::directory_iterator(run.data()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

} // namespace
