/*
 * Collects log messages into a bounded queue and draws them from a GUI window callback. Enabling
 * the component registers the log subscription and the window, and disabling it removes both,
 * because each callback holds `this`. The two sides meet in logEntries and scrollPosition: a new
 * message may push the position to the end, and each drawing pass stores back what the scroll view
 * returns.
 */
#include "game/diagnostics/ScrollableScreenLogger.h"

#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/ImGuiLayout.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/io/Log.h"
#include "game/language/Translation.h"

#include <fmt/format.h>
#include <limits>
#include <string_view>

namespace game {
namespace {

// In Chinese; drawn in the player's language.
const std::string kTitle = "日志";
const std::string kAutoScroll = "自动滚动";
const std::string kClear = "清除";
constexpr std::string_view kTraceMarker = "•";

// Returns a view into `s`, not a copy, so the text behind it must outlive the result; blank input
// gives an empty view.
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

} // namespace

void ScrollableScreenLogger::Describe(bb::TypeInfo<ScrollableScreenLogger>& t) {
    t.Field("scrollPosition", &ScrollableScreenLogger::scrollPosition)
        .Field("autoScroll", &ScrollableScreenLogger::autoScroll)
        .Field("maxLogEntries", &ScrollableScreenLogger::maxLogEntries)
        .Field("logArea", &ScrollableScreenLogger::logArea)
        .Field("showStackTrace", &ScrollableScreenLogger::showStackTrace)
        .Field("normalColor", &ScrollableScreenLogger::normalColor)
        .Field("warningColor", &ScrollableScreenLogger::warningColor)
        .Field("errorColor", &ScrollableScreenLogger::errorColor)
        .Field("backgroundcolor", &ScrollableScreenLogger::backgroundcolor)
        .Field("backgroundAlpha", &ScrollableScreenLogger::backgroundAlpha);
}

void ScrollableScreenLogger::OnEnable() {
    m_subscription = bb::Log::Subscribe([this](const bb::LogMessage& message) {
        OnLogMessageReceived(message.text, message.stackTrace, ToLogType(message.level));
    });
    if (auto* gui = engine().GetSystem<bb::GuiSystem>()) {
        m_window = gui->AddWindow([this, id = fmt::format("##log-console-{}", handle().slot)] {
            bb::ImGuiLayout layout(id);
            OnGUI(layout);
        });
    }
}

void ScrollableScreenLogger::OnDisable() {
    bb::Log::Unsubscribe(m_subscription);
    m_subscription = 0;
    // A window id of 0 means none was added, as when there was no GUI system at enabling.
    if (auto* gui = engine().GetSystem<bb::GuiSystem>(); gui && m_window != 0) gui->RemoveWindow(m_window);
    m_window = 0;
}

void ScrollableScreenLogger::OnLogMessageReceived(std::string logString, std::string stackTrace,
                                                  LogType type) {
    logEntries.push_back({std::move(logString), std::move(stackTrace), type, m_clock().ToString()});
    // The clamp comes before the cast because a negative limit cast to size_t would be huge and
    // nothing would ever be dropped. With a limit of 0 the line just added goes at once.
    if (logEntries.size() > static_cast<std::size_t>(std::max(maxLogEntries, 0))) logEntries.pop_front();
    if (autoScroll) scrollPosition = {0, std::numeric_limits<float>::max()};
}

void ScrollableScreenLogger::OnGUI(bb::ImmediateGui& gui) {
    gui.Box(logArea, backgroundcolor.WithAlpha(backgroundAlpha));
    gui.BeginArea(logArea);
    gui.BeginHorizontal();
    gui.Label(Translation::Text(kTitle), 100);
    autoScroll = gui.Toggle(autoScroll, Translation::Text(kAutoScroll));
    // Clearing ahead of the loop below lets this same pass draw the list without the old lines.
    if (gui.Button(Translation::Text(kClear), 80)) logEntries.clear();
    gui.EndHorizontal();
    gui.Space(5);
    scrollPosition = gui.BeginScrollView(scrollPosition);
    // By index: a line logged while drawing is appended to the list being drawn.
    for (std::size_t i = 0; i < logEntries.size(); ++i)
        DrawEntry(gui, logEntries[i]);
    gui.EndScrollView();
    gui.EndArea();
    // DrawEntry leaves the colour of the last line set, so white is restored for what is drawn
    // next.
    gui.SetContentColor({1, 1, 1, 1});
}

void ScrollableScreenLogger::DrawEntry(bb::ImmediateGui& gui, const LogEntry& entry) {
    // An Assert is neither severe nor a warning here: it gets normalColor and no stack trace.
    const bool severe = entry.type == LogType::Error || entry.type == LogType::Exception;
    gui.SetContentColor(severe ? errorColor : entry.type == LogType::Warning ? warningColor : normalColor);
    gui.Label(fmt::format("[{}] [{}] {}", entry.timestamp, NameOf(entry.type), entry.message));
    if (!showStackTrace || !severe) return;
    std::string_view rest = entry.stackTrace;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view piece = Trimmed(rest.substr(0, end));
        if (!piece.empty()) gui.Label(fmt::format("  {} {}", kTraceMarker, piece));
        // Has to leave before the next step: npos + 1 wraps to 0, so nothing would be removed and
        // the loop would never end. For "a\n\n b" the pieces are "a", an empty one that is
        // skipped, and "b", where no newline is found.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    gui.Space(3);
}

} // namespace game

BB_REGISTER_COMPONENT(game::ScrollableScreenLogger)
