#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <tuple>

namespace bb {

namespace {

bool Earlier(const ScriptedEvent& a, const ScriptedEvent& b) {
    return std::tie(a.section, a.frame) < std::tie(b.section, b.frame);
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

std::uint64_t ScriptedInput::LastFrame() const {
    std::uint64_t last = 0;
    for (const ScriptedEvent& e : m_events) {
        if (e.section == 0) last = e.frame;
    }
    return last;
}

} // namespace bb
