/*
 * Drives coroutines through their waits. Start wraps a routine in an entry and runs its first
 * step; at a wait, SuspendOn records the kind, frame and deadline, and ResumeDue later tests these
 * in start order and runs the next step. An entry ends through Finish, which destroys the
 * coroutine frame but leaves the entry in the list; Compact erases it once no step is running. A
 * routine can therefore stop itself or others from inside its own step.
 */
#include "engine/core/internal/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"

#include <algorithm>

namespace bb {

void AsyncState::Complete() {
    if (done) return;
    done = true;
    // Marked done and emptied before the calls: a callback that registers another through
    // OnCompleted has it run at once, instead of growing the list being walked.
    auto callbacks = std::move(onDone);
    for (auto& fn : callbacks)
        fn();
}

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (m_state->done) {
        fn();
    } else {
        m_state->onDone.push_back(std::move(fn));
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // The routine stops; its owner goes on.
    auto* component = entry ? static_cast<Component*>(ResolveHandle(entry->ownerComponent)) : nullptr;
    auto* object = entry ? static_cast<SceneObject*>(ResolveHandle(entry->ownerObject)) : nullptr;
    HookGuard::Report(component, object, "Routine", HookRepeat::Once);
    // RunStep sees this after the resume and finishes the entry, even when the root itself is not
    // done.
    if (entry) entry->stopRequested = true;
}

namespace internal {

void SuspendOn(RoutineEntry& e, WaitKind kind, double seconds) {
    const TimeState& t = e.scheduler->time();
    e.wait = kind;
    e.waitFrame = t.frameCount;
    // An absolute deadline: at time 5.0, a wait of 2 seconds gives 7.0. Waits without a duration
    // leave the old value, which IsDue does not read for them.
    if (kind == WaitKind::GameSeconds) e.until = t.time + seconds;
    if (kind == WaitKind::RealSeconds) e.until = t.unscaledTime + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineId RoutineScheduler::Start(Routine routine, Handle ownerObject, Handle ownerComponent) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = m_nextId++;
    entry->scheduler = this;
    entry->ownerObject = ownerObject;
    entry->ownerComponent = ownerComponent;
    Routine::CoHandle handle = routine.Release();
    handle.promise().entry = entry.get();
    entry->root = handle;
    entry->leaf = handle;
    // The entry stays put on the heap even if its first step starts more routines and the vector
    // grows.
    RoutineEntry& e = *entry;
    m_entries.push_back(std::move(entry));
    RunStep(e);
    return e.finished ? 0 : e.id;
}

void RoutineScheduler::RunStep(RoutineEntry& e) {
    e.wait = WaitKind::None;
    e.running = true;
    std::coroutine_handle<> leaf = std::exchange(e.leaf, {});
    // Callbacks the routine hands out (tweens, listeners) belong to its component.
    auto* owner = static_cast<Component*>(ResolveHandle(e.ownerComponent));
    Component* outer = std::exchange(internal::g_runningHook, owner);
    leaf.resume();
    // Restored rather than cleared, since a step can start another routine and so nest a RunStep
    // inside this one.
    internal::g_runningHook = outer;
    e.running = false;
    if (e.root.done() || e.stopRequested) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.finished) return;
    // Set first, so that a Stop reaching this entry while the frame's locals are destroyed skips
    // it.
    e.finished = true;
    m_needsCompact = true;
    // Destroying the root frame destroys the frames of the children it awaits.
    std::coroutine_handle<> root = std::exchange(e.root, {});
    e.condition = nullptr;
    e.operation.reset();
    if (root) root.destroy();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : m_entries) {
        if (e->id != id || e->finished) continue;
        if (e->running) {
            e->stopRequested = true; // destroyed as soon as it suspends
        } else {
            Finish(*e);
        }
    }
}

void RoutineScheduler::StopOwnedByObject(Handle object) {
    for (auto& e : m_entries) {
        if (e->ownerObject == object) Stop(e->id);
    }
}

void RoutineScheduler::StopOwnedByComponent(Handle component) {
    for (auto& e : m_entries) {
        if (e->ownerComponent == component) Stop(e->id);
    }
}

void RoutineScheduler::StopAll() {
    for (auto& e : m_entries)
        Stop(e->id);
    Compact();
}

bool RoutineScheduler::OwnerGone(const RoutineEntry& e) const {
    auto* owner = static_cast<SceneObject*>(ResolveHandle(e.ownerObject));
    // An inactive owner ends the routine for good; it does not pause it.
    if (!owner || !owner->activeInHierarchy()) return true;
    return e.ownerComponent && !ResolveHandle(e.ownerComponent);
}

bool RoutineScheduler::IsDue(const RoutineEntry& e) const {
    // Even a wait of zero seconds begun in frame 10 is first due in frame 11.
    if (e.waitFrame >= m_time.frameCount) return false; // never in the frame it started waiting
    switch (e.wait) {
    case WaitKind::GameSeconds:
        return m_time.time >= e.until;
    case WaitKind::RealSeconds:
        return m_time.unscaledTime >= e.until;
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Condition:
        return !e.condition || e.condition();
    case WaitKind::Operation:
        return !e.operation || e.operation->done;
    case WaitKind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass have already run to their first wait; they wait a frame.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *m_entries[i];
        if (e.finished) continue;
        if (OwnerGone(e)) {
            Finish(e);
        } else if (IsDue(e)) {
            RunStep(e);
        }
    }
    Compact();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::Compact() {
    if (!m_needsCompact) return;
    // Entries finishing while a pass iterates stay until the pass ends.
    for (auto& e : m_entries) {
        // StopAll can be called from within a step that ResumeDue is running. Erasing then would
        // shrink the list under its index loop: with a count of 3 and one entry erased, index 2 is
        // past the end. The flag stays set, so a later call does the erasing.
        if (e->running) return;
    }
    std::erase_if(m_entries, [](const auto& e) { return e->finished; });
    m_needsCompact = false;
}

} // namespace internal
} // namespace bb
