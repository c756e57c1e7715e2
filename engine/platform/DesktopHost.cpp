/*
 * Answers the bridge's Java calls in plain C++, comparing class and member names as strings and
 * throwing a JavaError worded like Java's for those it does not know. A login only schedules a
 * message, stamped from the clock that the last Update stored. A later Update hands messages that
 * have come due to the bridge's queue.
 */
#include "engine/platform/DesktopHost.h"

#include "engine/io/Log.h"
#include "engine/platform/JavaBridge.h"

#include <algorithm>

namespace bb {

bool DesktopHost::HasClass(std::string_view className) const {
    return className == kBridgeClass || className == JavaBridge::kPlayerClass;
}

void DesktopHost::RequireActivity(std::string_view method, std::span<const JavaValue> arguments) {
    // Exactly one argument is allowed, and both its id and its class name must equal those of
    // Activity().
    const JavaObject* activity = arguments.size() == 1 ? std::get_if<JavaObject>(&arguments[0]) : nullptr;
    if (!activity || *activity != Activity()) {
        throw JavaError("java.lang.IllegalArgumentException: " + std::string(method) +
                        " takes the current activity");
    }
}

JavaValue DesktopHost::CallStatic(std::string_view className, std::string_view method,
                                  std::span<const JavaValue> arguments) {
    if (className != kBridgeClass) {
        throw JavaError("java.lang.NoSuchMethodError: " + std::string(className) + "." + std::string(method));
    }
    if (method == "init") {
        RequireActivity(method, arguments);
        ++m_initCalls;
        Log::Info("Host stand-in: init");
        return {};
    }
    if (method == "login") {
        RequireActivity(method, arguments);
        ++m_loginCalls;
        const bool ok = m_login == HostLogin::Succeed;
        Log::Info("Host stand-in: login ({} in {} s)", ok ? "succeeds" : "fails", kLoginDelay);
        // The due time counts from the last Update, not from the moment of the call: a login after
        // Update(2.0) is due at 2.5.
        m_scheduled.push_back(
            {m_now + kLoginDelay, HostMessage{m_receiver, "LoginStatus", ok ? "true" : "false"}});
        return {};
    }
    throw JavaError("java.lang.NoSuchMethodError: " + std::string(className) + "." + std::string(method));
}

JavaValue DesktopHost::GetStaticField(std::string_view className, std::string_view field) {
    if (className == JavaBridge::kPlayerClass && field == "currentActivity") return Activity();
    throw JavaError("java.lang.NoSuchFieldError: " + std::string(className) + "." + std::string(field));
}

void DesktopHost::Update(double now, JavaBridge& bridge) {
    m_now = now;
    // In the order they were scheduled, once due.
    auto due = std::stable_partition(m_scheduled.begin(), m_scheduled.end(),
                                     [now](const Scheduled& s) { return s.at > now + 1e-9; });
    // The partition leaves waiting messages in front and due ones behind, both in their old order;
    // the tolerance of 1e-9 lets a message due at 2.5 go out despite rounding. Due messages leave
    // the schedule before posting starts.
    std::vector<Scheduled> sending(std::make_move_iterator(due), std::make_move_iterator(m_scheduled.end()));
    m_scheduled.erase(due, m_scheduled.end());
    for (Scheduled& s : sending)
        bridge.PostMessage(std::move(s.message));
}

} // namespace bb
