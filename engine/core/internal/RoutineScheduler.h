#pragma once
// Runs started routines: resumes each one whose wait is over, once per frame, in start order.

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace bb {
struct TimeState;
class SceneObject;
} // namespace bb

namespace bb::internal {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : m_time(time) {}
    ~RoutineScheduler();

    // Takes the routine over and runs it to its first wait. Returns 0 if it finished at once.
    RoutineId Start(Routine routine, Handle ownerObject, Handle ownerComponent);
    void Stop(RoutineId id);
    void StopOwnedByObject(Handle object);
    void StopOwnedByComponent(Handle component);
    void StopAll();
    // Resumes every routine whose wait is over; drops those whose owner is gone or inactive.
    void ResumeDue();
    std::size_t Count() const;
    const TimeState& time() const { return m_time; }

private:
    bool IsDue(const RoutineEntry& e) const;
    bool OwnerGone(const RoutineEntry& e) const;
    void RunStep(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Compact();

    const TimeState& m_time;
    std::vector<std::unique_ptr<RoutineEntry>> m_entries;
    RoutineId m_nextId = 1;
    bool m_needsCompact = false;
};

} // namespace bb::internal
