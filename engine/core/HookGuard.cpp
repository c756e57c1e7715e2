/*
 * Turns exceptions that escape game code into log lines and decides when a component has failed
 * too often. The templates in the header catch the exception and call Report inside the catch
 * block, where its type and message are read by rethrowing it. The counts live in each component's
 * m_faults, so one component's faults do not hold back another's reports.
 */
#include "engine/core/HookGuard.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Log.h"

#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace bb {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The exception being handled: its type and, for a std::exception, its message.
std::string DescribeCurrent() {
    try {
        // Rethrows the exception in flight; with none being handled this would end in
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? TypeName(*type) : "an exception of unknown type";
    }
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* o = object.parent(); o != nullptr; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

} // namespace

std::function<void()> HookGuard::Wrap(std::string_view hook, std::function<void()> fn) {
    if (!fn) return fn;
    // Holds a Ref, not a pointer: the owner is looked up at each call, and a null one makes the
    // callback run without a component.
    return [owner = Ref<Component>(Running()), hook = std::string(hook), fn = std::move(fn)] {
        RunCallback(owner.get(), hook, fn);
    };
}

void HookGuard::Report(Component* c, const SceneObject* object, std::string_view hook, HookRepeat repeat) {
    const std::string what = DescribeCurrent();
    if (c == nullptr) {
        if (object == nullptr) {
            Log::Exception("{} threw {}", hook, what);
        } else {
            Log::Exception("{} on \"{}\" threw {}", hook, PathOf(*object), what);
        }
        return;
    }
    const std::string path = PathOf(c->object());
    const std::string& type = c->type().name();
    Component::Faults& faults = c->m_faults;
    const double now = c->engine().time().unscaledTime;
    // With throws every 0.25 s from 0, those at 0, 0.25 and 0.5 are logged, the next three are
    // held, and the one at 1.5 reports 3 more.
    if (faults.reported < kFullReports || now - faults.lastReport >= kQuietSeconds) {
        if (faults.held == 0) {
            Log::Exception("{}.{} on \"{}\" threw {}", type, hook, path, what);
        } else {
            Log::Exception("{}.{} on \"{}\" threw {} ({} more since the last report)", type, hook, path, what,
                           faults.held);
        }
        ++faults.reported;
        faults.lastReport = now;
        faults.held = 0;
    } else {
        ++faults.held;
    }
    // A Once hook returns before the increment, so only per-frame faults count toward disabling.
    if (repeat != HookRepeat::EveryFrame || ++faults.frameFaults < kDisableAfter) return;
    if (c->keepsRunningAfterFaults() || !c->enabled()) return;
    Log::Warning("{} on \"{}\" disabled: its per-frame hooks threw {} times", type, path, faults.frameFaults);
    c->SetEnabled(false);
}

} // namespace bb
