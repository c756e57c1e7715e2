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
    // Flushes and closes the file. Safe to call when none is open.
    void Close();
    // True between a successful Open and Close (or a write failure, which closes the file).
    bool isOpen() const { return m_file != nullptr; }
    // The first failure since Open, or empty.
    const std::string& error() const { return m_error; }

private:
    void Fail(std::string reason);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::uint64_t m_lastFrame = 0;
    std::string m_error;
};

} // namespace bb
