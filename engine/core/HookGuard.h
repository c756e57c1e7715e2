#pragma once
// HookGuard: the frame loop's catch around game code. An exception escaping a component's hook, a
// routine, or a tween, UI or host callback is logged at the exception level, naming the object,
// the component and the hook, and the loop goes on with the next call.
//
// A component whose per-frame hooks (Update, LateUpdate, FixedUpdate, OnTriggerStay2D) have thrown
// kDisableAfter times is disabled, with a warning. One that keeps running after faults (singletons
// and managers: everything registered with them would go too) stays enabled; instead, after
// kFullReports reports, it gets at most one report per kQuietSeconds of real time, which counts the
// ones held back. Main thread.

#include <cxxabi.h>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace bb {

class Component;
class SceneObject;

// Whether a hook runs every frame (or physics step), so that its faults can add up.
enum class HookRepeat { Once, EveryFrame };

namespace internal {
// The component whose hook the guard runs now, innermost first.
inline thread_local Component* g_runningHook = nullptr;
} // namespace internal

class HookGuard {
public:
    static constexpr int kDisableAfter = 3;
    static constexpr int kFullReports = 3;
    static constexpr double kQuietSeconds = 1.0;

    // Runs `call` as `hook` of `c`; an exception is reported and swallowed. False if one was thrown.
    template <class F> static bool Run(Component& c, std::string_view hook, HookRepeat repeat, F&& call);
    template <class F> static bool Run(Component& c, std::string_view hook, F&& call) {
        return Run(c, hook, HookRepeat::Once, std::forward<F>(call));
    }
    // Run for a pass over many components (the update lists), inside a HookPass: `c` stays the
    // running component after the call, and the pass puts the outer one back once, at its end.
    template <class F> static bool RunInPass(Component& c, std::string_view hook, F&& call);
    // Runs a callback for `owner`, which may be nullptr (a callback of no component, or of one gone).
    template <class F> static bool RunCallback(Component* owner, std::string_view hook, F&& call);
    // `fn` made to run under the guard as `hook` of the component whose hook is running now.
    static std::function<void()> Wrap(std::string_view hook, std::function<void()> fn);
    // The component whose hook the guard is running now, or nullptr.
    static Component* Running() { return internal::g_runningHook; }

    // Reports the exception being handled (call it from a catch block) as thrown by `hook` of `c`
    // on `object`; either may be nullptr. Counts and disables as described above.
    static void Report(Component* c, const SceneObject* object, std::string_view hook, HookRepeat repeat);
};

template <class F> bool HookGuard::Run(Component& c, std::string_view hook, HookRepeat repeat, F&& call) {
    Component* outer = std::exchange(internal::g_runningHook, &c);
    try {
        call();
    } catch (abi::__forced_unwind&) {
        internal::g_runningHook = outer;
        throw; // a thread being cancelled must unwind to its end
    } catch (...) {
        internal::g_runningHook = outer;
        Report(&c, nullptr, hook, repeat);
        return false;
    }
    internal::g_runningHook = outer;
    return true;
}

template <class F> bool HookGuard::RunInPass(Component& c, std::string_view hook, F&& call) {
    internal::g_runningHook = &c;
    try {
        call();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        Report(&c, nullptr, hook, HookRepeat::EveryFrame);
        return false;
    }
    return true;
}

// Brackets a pass of HookGuard::RunInPass calls: puts the running component back at its end.
class HookPass {
public:
    HookPass() : m_outer(internal::g_runningHook) {}
    ~HookPass() { internal::g_runningHook = m_outer; }
    HookPass(const HookPass&) = delete;
    HookPass& operator=(const HookPass&) = delete;

private:
    Component* m_outer;
};

template <class F> bool HookGuard::RunCallback(Component* owner, std::string_view hook, F&& call) {
    if (owner != nullptr) return Run(*owner, hook, HookRepeat::Once, std::forward<F>(call));
    try {
        call();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        Report(nullptr, nullptr, hook, HookRepeat::Once);
        return false;
    }
    return true;
}

} // namespace bb
