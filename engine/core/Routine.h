#pragma once
// Routines: resumable step sequences (C++20 coroutines) owned by a scene object.
//
//   Routine Blink() { while (true) { Flip(); co_await Wait(0.5f); } }
//   StartRoutine(Blink());
//
// A routine may wait game seconds, real seconds, one frame, a condition, an async operation (a
// scene unload) or another routine run to its end (`co_await Other();`). Waiting routines resume
// at the routine step of a later frame (see docs/frame-order.md), never in the frame they waited.

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bb {

using RoutineId = std::uint64_t;
class Routine;

// Completion state shared by an operation that finishes later (an unload) and those waiting on it.
struct AsyncState {
    bool done = false;
    std::vector<std::function<void()>> onDone;
    void Complete();
};
// A handle on an operation that completes later; a routine can `co_await` it.
class AsyncOperation {
public:
    AsyncOperation() : m_state(std::make_shared<AsyncState>()) {}
    bool isDone() const { return m_state->done; }
    // Runs `fn` when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> fn);
    const std::shared_ptr<AsyncState>& state() const { return m_state; }
    void Complete() { m_state->Complete(); }

private:
    std::shared_ptr<AsyncState> m_state;
};

namespace internal {
class RoutineScheduler;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Condition, Operation };

// The scheduler's record of one started routine and what its innermost coroutine waits for.
struct RoutineEntry {
    RoutineId id = 0;
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf; // the innermost suspended coroutine: the one to resume
    Handle ownerObject;
    Handle ownerComponent;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncState> operation;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Records what the current routine waits for; called by the awaiters below.
void SuspendOn(RoutineEntry& entry, WaitKind kind, double seconds);
} // namespace internal

class Routine {
public:
    struct promise_type {
        internal::RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // Hands the coroutine frame over (to the scheduler).
    CoHandle Release() { return std::exchange(m_handle, {}); }
    bool valid() const { return static_cast<bool>(m_handle); }

    // `co_await child;` runs the child inside the current routine to its end.
    struct ChildAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
            child.promise().entry = parent.promise().entry;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return {m_handle}; }
    ChildAwaiter operator co_await() && { return {m_handle}; }

private:
    explicit Routine(CoHandle h) : m_handle(h) {}
    CoHandle m_handle;
};

namespace internal {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncState> operation;
    bool await_ready() const noexcept { return kind == WaitKind::Operation && operation->done; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        RoutineEntry& e = *h.promise().entry;
        e.leaf = h;
        e.condition = std::move(condition);
        e.operation = std::move(operation);
        SuspendOn(e, kind, seconds);
    }
    void await_resume() const noexcept {}
};
} // namespace internal

// Waits `seconds` of game time (scaled; stalls while the time scale is 0).
inline internal::WaitAwaiter Wait(float seconds) {
    return {internal::WaitKind::GameSeconds, seconds, {}, {}};
}
// Waits `seconds` of real time, whatever the time scale.
inline internal::WaitAwaiter WaitRealtime(float seconds) {
    return {internal::WaitKind::RealSeconds, seconds, {}, {}};
}
// Waits until the routine step of the next frame.
inline internal::WaitAwaiter NextFrame() {
    return {internal::WaitKind::NextFrame, 0, {}, {}};
}
// Waits until `condition` holds at a routine step (checked once per frame).
inline internal::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {internal::WaitKind::Condition, 0, std::move(condition), {}};
}
// Waits until `operation` has completed (goes straight on if it already has).
inline internal::WaitAwaiter operator co_await(const AsyncOperation& operation) {
    return {internal::WaitKind::Operation, 0, {}, operation.state()};
}

} // namespace bb
