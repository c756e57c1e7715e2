#pragma once
// JavaBridge: the engine's bridge to the host application's Java code. Game code opens a class by
// name and calls its static methods or reads its static fields; the host sends messages back to a
// named scene object, which are delivered on the main thread at the start of a frame (input stage).
//
// A host message only ever runs a registered component operation (ComponentType::FindOperation)
// on the active scene object of that exact name, with its argument passed as a string: it cannot
// name a path, a file, a type to create or code to run. Malformed messages are dropped with a
// warning.

#include "engine/core/EngineSystem.h"
#include "engine/platform/HostMessage.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaHost.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class JavaBridge : public EngineSystem {
public:
    // The engine's own Android player class, whose static field `currentActivity` holds the
    // activity the host's calls take.
    static constexpr std::string_view kPlayerClass = "org.bugbound.engine.BugboundPlayer";
    static constexpr std::size_t kMaxPending = 256;    // messages waiting; more are dropped
    static constexpr std::size_t kMaxNameLength = 128; // object and method names
    static constexpr std::size_t kMaxArgumentLength = 64 * 1024;

    explicit JavaBridge(std::unique_ptr<JavaHost> host);
    ~JavaBridge() override;
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;
    // The bridge added to `engine`, or null.
    static JavaBridge* Of(const Engine& engine);

    // Opens a handle on class `name`. Throws JavaError ("java.lang.ClassNotFoundException: ...").
    JavaClass FindClass(const std::string& name) const;
    // Queues a host message for the next frame's delivery. Any thread; false if it was refused.
    bool PostMessage(HostMessage message);

    void PollInput(Engine& engine) override;

    // Checks a message's names and size; false with `why` set if it must be dropped.
    static bool Acceptable(const HostMessage& message, std::string& why);
    // Runs the message now on `engine`'s objects. Returns true if some operation ran.
    static bool Deliver(Engine& engine, const HostMessage& message);

private:
    std::shared_ptr<JavaHost> m_host;
    std::mutex m_mutex;
    std::vector<HostMessage> m_pending; // guarded by m_mutex
};

} // namespace bb
