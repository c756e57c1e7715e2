/*
 * Plays script events back by frame, with later sections timed from log lines. The constructor
 * sorts the events once, so that a frame's events can be found by binary search. Observe appends
 * the frame of a matching line to m_reachedAt, whose size is both the number of checkpoints
 * reached and the index of the one awaited. EventsForFrame and DescribeStall take their state from
 * that same list.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/io/Utf8.h"

#include <algorithm>
#include <fmt/format.h>
#include <tuple>

namespace bb {

namespace {

bool Earlier(const ScriptedEvent& a, const ScriptedEvent& b) {
    return std::tie(a.section, a.frame) < std::tie(b.section, b.frame);
}

// `text` with the bytes of its first code point written as \xNN: readable, yet no longer
// containing `text` itself.
std::string EscapeFirstCharacter(const std::string& text) {
    if (text.empty()) return text;
    // The length is raised to at least 1, so a text that is not empty always has a byte escaped:
    // "wait" becomes "\x77ait".
    const std::size_t length = std::max<std::size_t>(1, Utf8::Decode(text, 0).length);
    std::string out;
    for (std::size_t i = 0; i < length && i < text.size(); ++i)
        out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i]));
    return out + text.substr(std::min(length, text.size()));
}

} // namespace

ScriptedInput::ScriptedInput(std::vector<ScriptedEvent> events, std::vector<std::string> checkpoints)
    : m_events(std::move(events)), m_checkpoints(std::move(checkpoints)) {
    std::stable_sort(m_events.begin(), m_events.end(), Earlier);
}

void ScriptedInput::EventsForFrame(std::uint64_t frame, std::vector<InputEvent>& out) const {
    ScriptedEvent key;
    for (std::uint32_t section = 0; section <= m_reachedAt.size(); ++section) {
        const std::uint64_t base = section == 0 ? 0 : m_reachedAt[section - 1];
        if (section > 0 && frame <= base) continue; // a section's frames count from 1
        key.section = section;
        // With a checkpoint reached on frame 120, frame 125 looks up frame 5 of the section that
        // follows it.
        key.frame = frame - base;
        auto [first, last] = std::equal_range(m_events.begin(), m_events.end(), key, Earlier);
        for (auto it = first; it != last; ++it)
            out.push_back(it->event);
    }
}

void ScriptedInput::Observe(std::string_view line, std::uint64_t frame) {
    const std::string* text = awaited();
    if (text != nullptr && line.find(*text) != std::string_view::npos) m_reachedAt.push_back(frame);
}

const std::string* ScriptedInput::awaited() const {
    return m_reachedAt.size() < m_checkpoints.size() ? &m_checkpoints[m_reachedAt.size()] : nullptr;
}

std::uint64_t ScriptedInput::reachedFrame(std::size_t index) const {
    return index < m_reachedAt.size() ? m_reachedAt[index] : 0;
}

std::string ScriptedInput::DescribeStall(std::uint64_t endFrame) const {
    const std::string* text = awaited();
    if (text == nullptr) return {};
    const std::size_t reached = m_reachedAt.size();
    const std::string before =
        reached == 0 ? std::string("none before it was reached")
                     : fmt::format("checkpoint {} was reached on frame {}", reached, m_reachedAt.back());
    return fmt::format("the run ended before its checkpoint {} of {} was logged: wait_log {}; {} and the run "
                       "ended on frame {}",
                       reached + 1, m_checkpoints.size(), EscapeFirstCharacter(*text), before, endFrame);
}

std::uint64_t ScriptedInput::LastFrame() const {
    std::uint64_t last = 0;
    for (const ScriptedEvent& e : m_events) {
        // The events are sorted by section and then frame, so the last assignment made for section
        // 0 is its highest frame.
        if (e.section == 0) last = e.frame;
    }
    return last;
}

} // namespace bb
