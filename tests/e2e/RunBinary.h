#pragma once
// Runs the built bugbound binary (or another tool) as a user would and captures what it says.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder for one test under the build tree.
inline std::filesystem::path TestFolder(const std::string& name) {
    auto dir = std::filesystem::path(BUGBOUND_TEST_TMP) / ("e2e-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// `args` is appended to the binary path as it stands; tests pass only their own temporary paths.
inline RunResult RunProgram(const std::string& args, const std::filesystem::path& folder,
                            const std::string& binary = BUGBOUND_BINARY) {
    const auto out = folder / "stdout.txt", err = folder / "stderr.txt";
    const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + binary + " " + args +
                                " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

// How many times `part` occurs in `text` (log lines, say).
inline int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// The moves made in one room: their frames count from the frame of the log line that says the
// room was entered (a wait_log checkpoint), so a change in an earlier room does not shift them.
struct RoomMoves {
    std::string room;                       // "Level2": waits for "Current level: Level2"
    std::multimap<int, std::string> events; // frames after that line's frame (from 1) -> event
};

// An input script of `events` (engine frame -> event) for a run of `frames` frames, with "x" tapped
// every 8 frames from frame 20 (any key dismisses a conversation line, and x is bound to nothing
// else), then the moves of each room, in the order the route enters them.
inline std::string PlayScript(std::multimap<int, std::string> events, int frames,
                              const std::vector<RoomMoves>& rooms = {}) {
    for (int frame = 20; frame < frames; frame += 8) {
        events.emplace(frame, "key_down x");
        events.emplace(frame + 1, "key_up x");
    }
    std::string script;
    const auto add = [&script](const std::multimap<int, std::string>& timeline) {
        for (const auto& [frame, event] : timeline)
            script += std::to_string(frame) + " " + event + "\n";
    };
    add(events);
    for (const RoomMoves& room : rooms) {
        script += "wait_log Current level: " + room.room + "\n";
        add(room.events);
    }
    return script;
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// A data folder (`folder`/data) holding a game in progress: New game, then walking right into
// Level2 (jumping its gap) until frame `stopWalking`, 640 frames in all.
inline RunResult PlayAGameInProgress(const std::filesystem::path& folder, int stopWalking) {
    std::multimap<int, std::string> events = {{10, "key_down return"}, {12, "key_up return"},
                                              {130, "key_down right"}, {277, "key_down space"},
                                              {289, "key_up space"},   {stopWalking, "key_up right"}};
    WriteText(folder / "new-game.txt", PlayScript(std::move(events), 640));
    return RunProgram("--headless --dt 0.0166667 --frames 640 --input " + (folder / "new-game.txt").string() +
                          " --data-dir " + (folder / "data").string(),
                      folder);
}

} // namespace e2e
