/*
 * Carries calls from the game to the Java host and messages from the host back to scene objects.
 * PostMessage checks a message and queues it under the mutex, from whatever thread calls it.
 * PollInput then lets the host send what is due, takes the whole queue and delivers it in order on
 * the engine's thread. Delivery looks up the object by name and runs the operation on the
 * components that have it.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/io/Log.h"

namespace bb {

namespace {

// ASCII letters, digits and underscores, not starting with a digit: "LoginStatus" passes, while
// "2nd" and "a.b" do not.
bool IsIdentifier(std::string_view s) {
    if (s.empty() || s.size() > JavaBridge::kMaxNameLength) return false;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(s[0])) return false;
    for (char c : s) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// A plain object name: no path separator (Find would walk children) and no control characters.
bool IsObjectName(std::string_view s) {
    if (s.empty() || s.size() > JavaBridge::kMaxNameLength) return false;
    for (char c : s) {
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

} // namespace

JavaBridge::JavaBridge(std::unique_ptr<JavaHost> host) : m_host(std::move(host)) {
    if (m_host) m_host->Connect(this);
}

JavaBridge::~JavaBridge() {
    // Disconnecting comes before the members are destroyed, so a host that posts from its own
    // threads stops reaching the mutex and queue while they still exist.
    if (m_host) m_host->Connect(nullptr);
}

JavaBridge* JavaBridge::Of(const Engine& engine) {
    return engine.GetSystem<JavaBridge>();
}

JavaClass JavaBridge::FindClass(const std::string& name) const {
    if (!m_host || !m_host->HasClass(name)) throw JavaError("java.lang.ClassNotFoundException: " + name);
    // The handle takes the host as a weak pointer, so an open JavaClass does not keep the host
    // alive after the bridge goes.
    return JavaClass(m_host, name);
}

bool JavaBridge::Acceptable(const HostMessage& message, std::string& why) {
    if (!IsObjectName(message.object))
        why = "the object name is empty, too long or not a plain name";
    else if (!IsIdentifier(message.method))
        why = "the method is not a plain operation name";
    else if (message.argument.size() > kMaxArgumentLength)
        why = "the argument is too long";
    else
        return true;
    return false;
}

bool JavaBridge::PostMessage(HostMessage message) {
    std::string why;
    if (!Acceptable(message, why)) {
        Log::Warning("Host message dropped: {}", why);
        return false;
    }
    std::lock_guard lock(m_mutex);
    // With 256 messages waiting the new one is refused; those already queued keep their places.
    if (m_pending.size() >= kMaxPending) {
        Log::Warning("Host message {} to \"{}\" dropped: too many waiting", message.method, message.object);
        return false;
    }
    m_pending.push_back(std::move(message));
    return true;
}

bool JavaBridge::Deliver(Engine& engine, const HostMessage& message) {
    std::string why;
    // Checked again here because Deliver is public and static, so a caller can reach it without
    // PostMessage.
    if (!Acceptable(message, why)) {
        Log::Warning("Host message dropped: {}", why);
        return false;
    }
    SceneObject* object = engine.Find(message.object);
    if (!object) {
        Log::Warning("Host message {}: no active object named \"{}\"", message.method, message.object);
        return false;
    }
    // Like a host's message in any engine: every component of the object that has the operation.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components()) {
        if (c->type().FindOperation(message.method)) receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
        Log::Warning("Host message {}: \"{}\" has no component operation of that name", message.method,
                     message.object);
        return false;
    }
    Log::Info("Host message {} to \"{}\"", message.method, message.object);
    const Json argument = message.argument;
    for (Ref<Component>& ref : receivers) {
        Component* c = ref.get(); // an earlier receiver may have destroyed it
        if (!c) continue;
        HookGuard::Run(*c, message.method,
                       [&] { c->type().FindOperation(message.method)->invoke(*c, argument); });
    }
    return true;
}

void JavaBridge::PollInput(Engine& engine) {
    // The host goes first, so what it posts during Update is delivered in this same frame.
    if (m_host) m_host->Update(engine.time().unscaledTime, *this);
    std::vector<HostMessage> due;
    {
        std::lock_guard lock(m_mutex);
        // The swap keeps the lock short and frees it before game code runs. An operation may
        // therefore post a message itself without a deadlock; that message waits for the next
        // frame.
        due.swap(m_pending);
    }
    for (const HostMessage& message : due)
        Deliver(engine, message);
}

} // namespace bb
