#pragma once
// LogType: the kinds of log line the console tells apart, numbered as the engine's log-message
// event reports them to its subscribers.

#include "engine/io/Log.h"

#include <string_view>

namespace game {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The type of a message of `level`.
constexpr LogType ToLogType(bb::LogLevel level) {
    switch (level) {
    case bb::LogLevel::Info:
        return LogType::Log;
    case bb::LogLevel::Warning:
        return LogType::Warning;
    case bb::LogLevel::Error:
        return LogType::Error;
    case bb::LogLevel::Assert:
        return LogType::Assert;
    case bb::LogLevel::Exception:
        return LogType::Exception;
    }
    return LogType::Log;
}

// "Error", "Assert", "Warning", "Log" or "Exception".
constexpr std::string_view NameOf(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

} // namespace game
