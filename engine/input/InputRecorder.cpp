/*
 * Streams input events to a script file, one flushed line each, with frames counted from the start
 * or, after StartLeg, from the checkpoint's frame. Open resets the state, Record and StartLeg pass
 * their text through Write, and a failed write closes the file, after which further calls do
 * nothing. The first error is kept until the next Open.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/InputScript.h"

#include <cerrno>
#include <fmt/format.h>
#include <system_error>

namespace bb {

namespace {

constexpr const char* kHeader =
    "# Bugbound input recording: <frame> <event> <args...> (docs/input-script.md)\n";

std::string ErrnoMessage(int error) {
    return std::error_code(error, std::generic_category()).message();
}

} // namespace

InputRecorder::~InputRecorder() {
    Close();
}

bool InputRecorder::Open(const std::filesystem::path& path) {
    Close();
    m_error.clear();
    m_path = path;
    m_lastFrame = 0;
    m_legBase = 0;
    m_legStarted = false;
    // The "e" is a C library extension that sets close-on-exec, so programs started by this
    // process do not inherit the file.
    m_file = std::fopen(path.c_str(), "we");
    if (m_file == nullptr) {
        m_error = fmt::format("cannot create {}: {}", path.string(), ErrnoMessage(errno));
        return false;
    }
    if (std::fputs(kHeader, m_file) < 0 || std::fflush(m_file) != 0) {
        Fail(fmt::format("cannot write {}: {}", path.string(), ErrnoMessage(errno)));
        return false;
    }
    return true;
}

void InputRecorder::Record(std::uint64_t frame, const InputEvent& event) {
    if (m_file == nullptr) return;
    // The checkpoint's own frame is refused too, so relative frames in a leg start at 1.
    if (m_legStarted && frame <= m_legBase) {
        if (m_error.empty())
            m_error = fmt::format("dropped an event at frame {}, not after the leg's checkpoint on frame {}",
                                  frame, m_legBase);
        return;
    }
    // Several events on the same frame are fine; only an earlier frame is dropped.
    if (frame < m_lastFrame) {
        if (m_error.empty()) {
            m_error =
                fmt::format("dropped an event at frame {}, after frame {} was recorded", frame, m_lastFrame);
        }
        return;
    }
    m_lastFrame = frame;
    // With a leg based on frame 120, an event at frame 125 is written as frame 5; before a leg the
    // base is 0.
    std::string line = FormatScriptLine(frame - m_legBase, event);
    line += '\n';
    Write(line);
}

void InputRecorder::StartLeg(std::uint64_t frame, std::string_view checkpoint) {
    if (m_file == nullptr || m_legStarted) return;
    m_legStarted = true;
    m_legBase = frame;
    m_lastFrame = frame;
    Write(fmt::format("wait_log {}\n", checkpoint));
}

void InputRecorder::Write(const std::string& line) {
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size() || std::fflush(m_file) != 0) {
        Fail(fmt::format("cannot write {}: {}", m_path.string(), ErrnoMessage(errno)));
    }
}

void InputRecorder::Close() {
    if (m_file == nullptr) return;
    const bool closed = std::fclose(m_file) == 0;
    // fclose gives up the stream even when it fails, so the pointer is cleared either way and
    // never closed twice.
    m_file = nullptr;
    if (!closed && m_error.empty())
        m_error = fmt::format("cannot close {}: {}", m_path.string(), ErrnoMessage(errno));
}

// Needs an open file. Callers format `reason` beforehand, so errno is read before fclose can
// change it.
void InputRecorder::Fail(std::string reason) {
    if (m_error.empty()) m_error = std::move(reason);
    std::fclose(m_file);
    m_file = nullptr;
}

} // namespace bb
