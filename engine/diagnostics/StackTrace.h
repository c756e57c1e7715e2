#pragma once
// StackTrace: the calling thread's stack as text, symbolized from the program's own debug
// information with GCC's libbacktrace. One frame a line, innermost first, down to main:
//     function (path/in/source/tree.cpp:line)
// Frames of the log and of this class are left out; no addresses are printed, so one build gives
// the same text run after run. Without debug information the function names come from the symbol
// table and the place is left out.

#include <string>

namespace bb {

class StackTrace {
public:
    static constexpr int kMaxFrames = 32;

    // Sets the reader up now, so that a crash handler finds it ready (the first capture reads the
    // debug information). Safe to call more than once, from any thread.
    static void Prepare();
    // The caller's stack; empty if the program's tables cannot be read. Any thread.
    static std::string Capture();
    // Writes the caller's stack to the file descriptor `fd`, each line indented by two spaces, using
    // no locks (for a fatal-signal handler; Prepare() must have run). Names are demangled, which
    // allocates: a handler should bound its own run time.
    static void WriteTo(int fd);
};

} // namespace bb
