#pragma once
// A scripted input device: plays parsed script events back frame by frame. Events of section 0
// play on their engine frame; those of a later section wait for its checkpoint, a log line the
// run reports through Observe, and play that many frames after the frame of the line.

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class ScriptedInput {
public:
    ScriptedInput() = default;
    // Takes the events and checkpoints of a script; the order of events within a frame of a section
    // is kept (a stable sort by section and frame, which leaves a parsed script as it is).
    explicit ScriptedInput(std::vector<ScriptedEvent> events, std::vector<std::string> checkpoints = {});

    // Appends the events of `frame` to `out`: section 0's, then those of each reached section, in
    // file order. Any frame may be asked, in any order, any number of times.
    void EventsForFrame(std::uint64_t frame, std::vector<InputEvent>& out) const;
    // A line logged on `frame`: it reaches the awaited checkpoint if it contains its TEXT. The
    // checkpoints are reached one after another, each by a line after the one that reached the
    // previous (one line reaches at most one).
    void Observe(std::string_view line, std::uint64_t frame);
    // The TEXT of the checkpoint awaited now; null once every one is reached (or there are none).
    const std::string* awaited() const;
    bool hasCheckpoints() const { return !m_checkpoints.empty(); }
    std::size_t checkpointCount() const { return m_checkpoints.size(); }
    std::size_t checkpointsReached() const { return m_reachedAt.size(); }
    // The TEXT of every checkpoint, in file order.
    const std::vector<std::string>& checkpoints() const { return m_checkpoints; }
    // The frame of the line that reached checkpoint `index` (from 0); 0 while it is not reached.
    std::uint64_t reachedFrame(std::size_t index) const;
    // For a run that ended on `endFrame` with a checkpoint still awaited: which one (its number and
    // TEXT), the frame the one before it was reached and `endFrame`. The TEXT's first character is
    // written as \x escapes, so the line never contains the TEXT and cannot read as the checkpoint.
    // Empty once every checkpoint is reached.
    std::string DescribeStall(std::uint64_t endFrame) const;

    // The frame of the last event of section 0; 0 when there are none.
    std::uint64_t LastFrame() const;
    bool empty() const { return m_events.empty(); }
    const std::vector<ScriptedEvent>& events() const { return m_events; }

private:
    std::vector<ScriptedEvent> m_events;
    std::vector<std::string> m_checkpoints;
    std::vector<std::uint64_t> m_reachedAt; // the frame of each checkpoint reached so far, in order
};

} // namespace bb
