#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace bb {

namespace {

bool EarlierFrame(const ScriptedEvent& a, const ScriptedEvent& b) {
    return a.frame < b.frame;
}

} // namespace

ScriptedInput::ScriptedInput(std::vector<ScriptedEvent> events) : m_events(std::move(events)) {
    std::stable_sort(m_events.begin(), m_events.end(), EarlierFrame);
}

void ScriptedInput::EventsForFrame(std::uint64_t frame, std::vector<InputEvent>& out) const {
    ScriptedEvent key;
    key.frame = frame;
    auto [first, last] = std::equal_range(m_events.begin(), m_events.end(), key, EarlierFrame);
    for (auto it = first; it != last; ++it)
        out.push_back(it->event);
}

} // namespace bb
