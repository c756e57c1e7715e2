#pragma once
// Writes the events the devices produced as an input script (docs/input-script.md), so that
// `--input` can replay a `--record` run exactly.
//
// The file is streamed, not written atomically: a recording is most wanted after a crash, so each
// line reaches the operating system as soon as it is recorded.

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace bb {

class InputRecorder {
public:
    InputRecorder() = default;
    // Closes the file.
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates or truncates `path` and writes a header comment; closes any file open before.
    // False, with the reason in error(), when the file cannot be written.
    bool Open(const std::filesystem::path& path);
    // Appends the line of `event` at `frame` and flushes it. Frames must not go backwards; an event
    // that does is dropped and reported in error(). Does nothing when no file is open.
    void Record(std::uint64_t frame, const InputEvent& event);
    // Starts a leg: writes "wait_log CHECKPOINT", and later events are written with their frames
    // counted from `frame` (the frame the checkpoint's line was logged), as a script section reads
    // them; an event on or before `frame` is dropped and reported. At most once per file.
    void StartLeg(std::uint64_t frame, std::string_view checkpoint);
    // True once StartLeg has been called on the open file.
    bool legStarted() const { return m_legStarted; }
    // Flushes and closes the file. Safe to call when none is open.
    void Close();
    // True between a successful Open and Close (or a write failure, which closes the file).
    bool isOpen() const { return m_file != nullptr; }
    // The first failure since Open, or empty.
    const std::string& error() const { return m_error; }

private:
    void Write(const std::string& line);
    void Fail(std::string reason);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::uint64_t m_lastFrame = 0;
    std::uint64_t m_legBase = 0; // the leg's checkpoint frame; frames are written relative to it
    bool m_legStarted = false;
    std::string m_error;
};

} // namespace bb
