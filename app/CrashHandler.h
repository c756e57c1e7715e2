#pragma once
// CrashHandler: when a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) ends the process,
// writes crash-<local time>.log into the data folder first: the signal, the frame, the last log
// lines and the crashing thread's stack. The process then ends as the signal would have ended it.
// It writes no other file, so the save files stay as the game last wrote them. An exception that
// nothing catches is logged, with the stack it was thrown from, before the abort.

#include <filesystem>

namespace app {

class CrashHandler {
public:
    // Installs the handlers, writing crash logs into `folder` (nowhere if it is empty). Once, on the
    // main thread, before the engine starts.
    static void Install(const std::filesystem::path& folder);
};

} // namespace app
