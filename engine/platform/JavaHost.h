#pragma once
// JavaHost: the Java side of the bridge, the device seam behind JavaBridge. JniHost speaks JNI to a
// real Java VM (the phone's, or one started on desktop with --host jvm); DesktopHost stands in for
// the host application in C++. Calls come from the main thread; a host sends its messages back
// through the bridge's PostMessage, from any thread.

#include "engine/platform/JavaValue.h"

#include <span>
#include <string_view>

namespace bb {

class JavaBridge;

class JavaHost {
public:
    virtual ~JavaHost() = default;
    // True if a class of this fully qualified name ("com.example.Thing") can be opened.
    virtual bool HasClass(std::string_view className) const = 0;
    // Calls a static method. Throws JavaError on any failure.
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 std::span<const JavaValue> arguments) = 0;
    // Reads a static field. Throws JavaError on any failure.
    virtual JavaValue GetStaticField(std::string_view className, std::string_view field) = 0;
    // Once a frame on the main thread, with real seconds since start-up: a host with timers of its
    // own (the desktop stand-in) sends what is due.
    virtual void Update(double /*now*/, JavaBridge& /*bridge*/) {}
    // The bridge that owns this host, when it takes it (and null when it goes): a host whose
    // messages come from threads of its own sends them there.
    virtual void Connect(JavaBridge* /*bridge*/) {}
};

} // namespace bb
