#pragma once
// Plays the real windowed game as a person would: its own X server (Xvfb), the game on SDL's X11
// backend, real key and mouse events (xdotool), waits on the game's log file rather than on the
// clock. Each XWindow has its own display, so window tests may run side by side.

#include "e2e/RunBinary.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace e2e {

class XWindow {
public:
    // Xvfb and xdotool are installed by scripts/deps; a machine without them cannot run these tests.
    static bool Available() {
        return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0;
    }

    // Starts a screen of `screen` ("1280x720") and the game with `args` (its own --data-dir and
    // --log-file among them); waits for its window.
    XWindow(const std::filesystem::path& folder, const std::string& args,
            const std::string& screen = "1280x720")
        : folder_(folder) {
        StartServer(screen);
        StartGame(args);
        window_ = WaitForWindow();
    }

    ~XWindow() {
        Stop(gamePid_, SIGKILL);
        Stop(serverPid_, SIGTERM);
    }

    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    bool HasWindow() const { return !window_.empty(); }

    // xdotool key names: "Escape", "f", "Right", "space".
    void Key(const std::string& name) { Tool("key --delay 60 --window " + window_ + " " + name); }
    void KeyDown(const std::string& name) { Tool("keydown --window " + window_ + " " + name); }
    void KeyUp(const std::string& name) { Tool("keyup --window " + window_ + " " + name); }
    // Window pixels from the top-left.
    void MoveTo(int x, int y) { Tool("mousemove --window " + window_ + " " + Xy(x, y)); }
    void Click(int x, int y) {
        MoveTo(x, y);
        Tool("click 1");
    }
    // The left button held down or let go where the pointer is.
    void MouseDown() { Tool("mousedown 1"); }
    void MouseUp() { Tool("mouseup 1"); }
    // Presses at `from`, moves there in `steps` steps, releases at `to`.
    void Drag(int fromX, int fromY, int toX, int toY, int steps = 12) {
        MoveTo(fromX, fromY);
        Tool("mousedown 1");
        for (int i = 1; i <= steps; ++i) {
            MoveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        Tool("mouseup 1");
    }

    // Waits until the game's log (`logFile`) holds `text` `times` times; false after `seconds`.
    static bool WaitForLog(const std::filesystem::path& logFile, const std::string& text, double seconds = 20,
                           int times = 1) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (CountOf(ReadFile(logFile), text) >= times) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Presses `key` until the log holds `text` (a press that comes before the window or the menu
    // is ready for it is lost): up to `tries` presses, `seconds` apart; false if the text never came.
    bool KeyUntilLogged(const std::string& key, const std::filesystem::path& logFile, const std::string& text,
                        int tries = 3, double seconds = 4) {
        const int before = CountOf(ReadFile(logFile), text);
        for (int i = 0; i < tries; ++i) {
            Key(key);
            if (WaitForLog(logFile, text, seconds, before + 1)) return true;
        }
        return false;
    }

    // Ends the game as closing its window does (SDL turns SIGTERM into a quit); its exit code, or
    // -1 when it had to be killed.
    int Quit(double seconds = 10) {
        if (gamePid_ <= 0) return -1;
        ::kill(gamePid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(gamePid_, &status, WNOHANG) == gamePid_) {
                gamePid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

private:
    std::filesystem::path folder_;
    std::string display_;
    std::string window_;
    pid_t serverPid_ = -1;
    pid_t gamePid_ = -1;

    static std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

    static pid_t Spawn(const std::string& command) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    }

    static void Stop(pid_t& pid, int signal) {
        if (pid <= 0) return;
        ::kill(pid, signal);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }

    // Xvfb picks a free display and writes its number to the file we give it.
    void StartServer(const std::string& screen) {
        const auto numberFile = folder_ / "display.txt";
        std::filesystem::remove(numberFile);
        serverPid_ = Spawn("Xvfb -displayfd 3 -screen 0 " + screen + "x24 -nolisten tcp 3>" +
                           numberFile.string() + " 2>" + (folder_ / "xvfb.log").string());
        for (int i = 0; i < 100 && display_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::string number = ReadFile(numberFile);
            while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
                number.pop_back();
            if (!number.empty()) display_ = ":" + number;
        }
    }

    void StartGame(const std::string& args) {
        if (display_.empty()) return;
        // Under the sanitizers: the libraries behind a window (D-Bus, the GL driver, unloaded at exit)
        // leak what they keep for the process; the headless tests check the game's own leaks.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string sanitizer = "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0 ";
        gamePid_ =
            Spawn("env " + sanitizer + "DISPLAY=" + display_ + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
                  std::string(BUGBOUND_BINARY) + " " + args + " >" + (folder_ / "stdout.txt").string() +
                  " 2>" + (folder_ / "stderr.txt").string());
    }

    std::string WaitForWindow() {
        if (gamePid_ <= 0) return {};
        for (int i = 0; i < 200; ++i) {
            std::string found = Capture("search --pid " + std::to_string(gamePid_));
            while (!found.empty() && found.back() == '\n')
                found.pop_back();
            if (!found.empty()) return found.substr(found.find_last_of('\n') + 1); // the last window
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    void Tool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
    }

    std::string Capture(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " 2>/dev/null";
        std::string text;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe))
                text += buffer;
            ::pclose(pipe);
        }
        return text;
    }
};

} // namespace e2e
