#pragma once
// Runs the built bugbound binary (or another tool) as a user would and captures what it says.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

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

// An input script of `events` (frame -> event) for a run of `frames` frames, with "x" tapped every 8
// frames from frame 20: any key dismisses a conversation line, and x is bound to nothing else.
inline std::string PlayScript(std::multimap<int, std::string> events, int frames) {
    for (int frame = 20; frame < frames; frame += 8) {
        events.emplace(frame, "key_down x");
        events.emplace(frame + 1, "key_up x");
    }
    std::string script;
    for (const auto& [frame, event] : events)
        script += std::to_string(frame) + " " + event + "\n";
    return script;
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

} // namespace e2e
