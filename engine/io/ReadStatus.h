#pragma once
// ReadStatus: how reading a file, or a part of one, went: fine, or failed with one message that
// already names the file and where in it the problem is
// ("player.json: bones[1].parent: no earlier bone named \"leg\"").

#include <string>

namespace bb {

class [[nodiscard]] ReadStatus {
public:
    // Success.
    ReadStatus() = default;
    // A failure described by `message`.
    static ReadStatus Failure(std::string message);

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    // What went wrong; empty on success.
    const std::string& message() const { return m_message; }

private:
    bool m_failed = false;
    std::string m_message;
};

} // namespace bb
