#pragma once
// A scripted input device: plays parsed script events back frame by frame.

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <vector>

namespace bb {

class ScriptedInput {
public:
    ScriptedInput() = default;
    // Takes the events of a script; their order within a frame is kept (a stable sort by frame,
    // which leaves a parsed script as it is).
    explicit ScriptedInput(std::vector<ScriptedEvent> events);

    // Appends the events of `frame` to `out`, in file order. Any frame may be asked, in any order,
    // any number of times.
    void EventsForFrame(std::uint64_t frame, std::vector<InputEvent>& out) const;
    // The frame of the last event; 0 when there are none.
    std::uint64_t LastFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }
    bool empty() const { return m_events.empty(); }
    const std::vector<ScriptedEvent>& events() const { return m_events; }

private:
    std::vector<ScriptedEvent> m_events;
};

} // namespace bb
