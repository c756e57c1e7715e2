#pragma once
// ScrollableScreenLogger: the on-screen log console. While enabled it receives every log message
// (the log's message event) and draws, in each immediate-mode GUI pass, a dark translucent box
// with a header row (title, auto-scroll toggle, clear button) over a scroll view of the latest
// lines, coloured by type, with the stack traces of errors and exceptions under them. Disabled, it
// receives and draws nothing; its lines live in memory only.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "game/diagnostics/LogType.h"

#include <deque>
#include <functional>
#include <string>

namespace bb {
class ImmediateGui;
}

namespace game {

class ScrollableScreenLogger : public bb::Component {
    BB_COMPONENT(ScrollableScreenLogger)
public:
    struct LogEntry {
        std::string message;
        std::string stackTrace;
        LogType type = LogType::Log;
        std::string timestamp; // local time, "HH:mm:ss.fff"
    };

    std::deque<LogEntry> logEntries; // oldest first
    bb::Vec2 scrollPosition;
    bool autoScroll = true;
    int maxLogEntries = 50;
    bb::Rect logArea{10, 10, 800, 500}; // screen pixels from the top-left corner
    bool showStackTrace = true;
    bb::Color normalColor{1, 1, 1, 1};
    bb::Color warningColor{1, 0.92156863f, 0.015686275f, 1};
    bb::Color errorColor{1, 0, 0, 1};
    bb::Color backgroundcolor{0.1f, 0.1f, 0.1f, 1}; // its alpha is not used
    float backgroundAlpha = 0.9f;

    // Appends a line stamped with the clock's local time; beyond maxLogEntries the oldest goes
    // (one per message); with autoScroll the view is sent to the end.
    void OnLogMessageReceived(std::string logString, std::string stackTrace, LogType type);
    // One GUI pass of the console.
    void OnGUI(bb::ImmediateGui& gui);
    // The clock of the timestamps (default: the local wall clock).
    void SetClock(std::function<bb::LocalTime()> clock) { m_clock = std::move(clock); }

    static void Describe(bb::TypeInfo<ScrollableScreenLogger>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawEntry(bb::ImmediateGui& gui, const LogEntry& entry);

    std::function<bb::LocalTime()> m_clock = &bb::LocalTime::Now;
    int m_subscription = 0;
    int m_window = 0;
};

} // namespace game
