#pragma once
// Input scripts: a text timeline of device events, one per line, "<frame> <event> <args...>", and
// checkpoints, "wait_log TEXT": the events after one count their frames from the frame a log line
// containing TEXT appeared. The format and every name are documented in docs/input-script.md; the
// recorder writes the same lines (frames of the run, no checkpoints), so a recording replays exactly.

#include "engine/input/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct ScriptedEvent {
    // Section 0: the engine frame whose input state receives the event. Later sections: frames
    // after the frame of the section's checkpoint line (1 is the frame after it).
    std::uint64_t frame = 0;
    InputEvent event;
    // 0 before any wait_log; k after the k-th wait_log of the file.
    std::uint32_t section = 0;
    bool operator==(const ScriptedEvent&) const = default;
};

struct InputScriptResult {
    std::vector<ScriptedEvent> events;    // in file order, frames never decreasing within a section
    std::vector<std::string> checkpoints; // the TEXT of each wait_log; section k waits for [k - 1]
    std::string error;                    // "line N: <reason>" for the first bad line; empty on success
    bool ok() const { return error.empty(); }
};

// The largest script LoadInputScript reads (a recording of hours of play is a few megabytes).
inline constexpr std::size_t kMaxInputScriptBytes = std::size_t{16} << 20;

// Parses a whole script. A single bad line fails the whole parse; a byte-order mark at the start
// is skipped. The error quotes the script's text with control bytes escaped ("\x1b") and cut to a
// readable length.
InputScriptResult ParseInputScript(std::string_view text);

// Reads and parses the file at `path` (at most kMaxInputScriptBytes). A parse error reads as from
// ParseInputScript (the caller names the file); a read error names the path and the system's reason.
InputScriptResult LoadInputScript(const std::filesystem::path& path);

// The script line (no newline) that parses back to exactly `frame` and `event`. `event` must carry
// a valid name for its type, as every event from the translator or a parsed script does.
std::string FormatScriptLine(std::uint64_t frame, const InputEvent& event);

} // namespace bb
