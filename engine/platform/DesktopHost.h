#pragma once
// DesktopHost: the stand-in for the host application on desktop (and for an emulated phone). It
// answers for the engine's player class (static field `currentActivity`) and for the host's
// bridge class "com.orrowmead.hostkit.HostAndroidBridge": "init" succeeds, and "login" sends
// `LoginStatus` to the menu's object ("MenuUI", the name agreed with the host) about half a second
// later, with "true", or with "false" when the login is set to fail (`--host-login fail`). Both take
// exactly the current activity, as the real host does; anything else throws JavaError.

#include "engine/platform/HostMessage.h"
#include "engine/platform/JavaHost.h"

#include <string>
#include <vector>

namespace bb {

enum class HostLogin { Succeed, Fail };

class DesktopHost : public JavaHost {
public:
    static constexpr std::string_view kBridgeClass = "com.orrowmead.hostkit.HostAndroidBridge";
    static constexpr std::string_view kActivityClass = "android.app.Activity";
    static constexpr double kLoginDelay = 0.5; // seconds from "login" to `LoginStatus`

    explicit DesktopHost(HostLogin login = HostLogin::Succeed, std::string receiver = "MenuUI")
        : m_login(login), m_receiver(std::move(receiver)) {}

    bool HasClass(std::string_view className) const override;
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         std::span<const JavaValue> arguments) override;
    JavaValue GetStaticField(std::string_view className, std::string_view field) override;
    void Update(double now, JavaBridge& bridge) override;

    // The activity object `currentActivity` holds.
    static JavaObject Activity() { return JavaObject{1, std::string(kActivityClass)}; }
    // How many times "init" and "login" have been called (tests, the log).
    int initCalls() const { return m_initCalls; }
    int loginCalls() const { return m_loginCalls; }

private:
    struct Scheduled {
        double at;
        HostMessage message;
    };
    static void RequireActivity(std::string_view method, std::span<const JavaValue> arguments);

    HostLogin m_login;
    std::string m_receiver;
    double m_now = 0;
    std::vector<Scheduled> m_scheduled;
    int m_initCalls = 0;
    int m_loginCalls = 0;
};

} // namespace bb
