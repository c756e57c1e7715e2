/*
 * Exercises the bridge between the engine and a Java-style host in both directions, with
 * DesktopHost as the host. Calls go out by class and method name through handles, and reports come
 * back as posted messages that run a registered component operation by object and method name at
 * the next engine step. Each test calls Start first, because the engine and the pointers into it
 * are null until then. Warnings and errors from the log collect in a list, so a refused message
 * can be checked by its text.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/platform/DesktopHost.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platformtest {

// Stands for the menu: records the host's reports and the thread they arrive on.
class LoginReceiver : public bb::Component {
    BB_COMPONENT(LoginReceiver)
public:
    // Filled in order of arrival, which lets the tests check both the count and the sequence of
    // messages.
    std::vector<std::string> reports;
    std::thread::id thread;
    int resets = 0;
    void LoginStatus(std::string succeed) {
        reports.push_back(std::move(succeed));
        thread = std::this_thread::get_id();
    }
    void Reset() { ++resets; }
    void Explode(std::string) { throw std::runtime_error("boom"); }
    // Left out of Describe, so a message naming it must be refused although the method exists.
    void Unregistered() {}
    // The strings given to Op are the names a host message has to use. Operations may take a
    // string or nothing; one that takes nothing still runs when a message carries an argument.
    static void Describe(bb::TypeInfo<LoginReceiver>& t) {
        t.Op("LoginStatus", &LoginReceiver::LoginStatus)
            .Op("Reset", &LoginReceiver::Reset)
            .Op("Explode", &LoginReceiver::Explode);
    }
};

} // namespace platformtest

BB_REGISTER_COMPONENT(platformtest::LoginReceiver)

namespace bb {
namespace {

using platformtest::LoginReceiver;

class Bridge : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The log is shared by the whole process, so it is reset before and after each test, and the
    // current thread is declared the main one before the engine starts.
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        Log::SetMainThread();
        // Keeps the text of anything above or other than Info, so an empty list means that no
        // warning or error was delivered.
        Log::Subscribe([this](const LogMessage& m) {
            if (m.level != LogLevel::Info) problems.push_back(m.text);
        });
    }
    void TearDown() override {
        // The engine goes first, so whatever it logs while shutting down comes before the log is
        // reset.
        engine.reset();
        Log::Reset();
    }
    // The host pointer is taken before ownership moves to the bridge, which in turn moves into the
    // engine. The host, bridge and menu pointers are therefore valid only until the engine is
    // reset.
    void Start(HostLogin login) {
        engine = std::make_unique<Engine>();
        auto owned = std::make_unique<DesktopHost>(login);
        host = owned.get();
        bridge = &engine->AddSystem(std::make_unique<JavaBridge>(std::move(owned)));
        menu = engine->CreateObject("MenuUI")->AddComponent<LoginReceiver>();
    }
    // What the menu does: the activity from the engine's player class, then a call on the host class.
    void CallHost(const std::string& method) {
        JavaObject activity;
        {
            // The class handle is released at the end of this block, before the call below, so the
            // activity has to stay usable without it.
            JavaClass player = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
            activity = player.GetStaticObject("currentActivity");
        }
        bridge->FindClass(std::string(DesktopHost::kBridgeClass)).CallStatic(method, {activity});
    }
    // Frames until the menu has a report, at most `limit` seconds; returns the seconds taken.
    double SecondsUntilReport(double limit) {
        double seconds = 0;
        // A report that is already there ends the wait at 0 seconds without a step. On a timeout
        // the loop just stops, so callers check the reports themselves.
        while (menu->reports.empty() && seconds < limit) {
            engine->Step(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    std::unique_ptr<Engine> engine;
    DesktopHost* host = nullptr;
    JavaBridge* bridge = nullptr;
    LoginReceiver* menu = nullptr;
    std::vector<std::string> problems;
};

TEST_F(Bridge, LoginReportsSuccessToTheMenuAboutHalfASecondLaterOnTheMainThread) {
    Start(HostLogin::Succeed);
    engine->Step(kFrame);
    CallHost("init");
    CallHost("login");
    EXPECT_EQ(host->initCalls(), 1);
    EXPECT_EQ(host->loginCalls(), 1);
    const double seconds = SecondsUntilReport(2.0);
    ASSERT_EQ(menu->reports, std::vector<std::string>{"true"});
    // Time is counted in whole frames, so the allowance is two of them, about 0.033 seconds.
    EXPECT_NEAR(seconds, DesktopHost::kLoginDelay, 2 * kFrame);
    EXPECT_EQ(menu->thread, std::this_thread::get_id());
    EXPECT_TRUE(problems.empty());
}

TEST_F(Bridge, AFailingLoginReportsFailureAndCanBeTriedAgain) {
    Start(HostLogin::Fail);
    CallHost("login");
    SecondsUntilReport(2.0);
    EXPECT_EQ(menu->reports, std::vector<std::string>{"false"});
    CallHost("login");
    // Without this the first "false" would end the second wait at once, and the retry would go
    // untested.
    menu->reports.clear();
    SecondsUntilReport(2.0);
    EXPECT_EQ(menu->reports, std::vector<std::string>{"false"});
}

TEST_F(Bridge, WrongClassesMethodsFieldsAndArgumentsThrowJavaErrors) {
    Start(HostLogin::Succeed);
    // Turns a call into its error text. A call that does not throw yields "no error", which fails
    // the comparisons below with a readable message.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const JavaError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const JavaClass hostClass = bridge->FindClass(std::string(DesktopHost::kBridgeClass));
    const JavaClass player = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
    EXPECT_EQ(message([&] { bridge->FindClass("com.example.Missing"); }),
              "java.lang.ClassNotFoundException: com.example.Missing");
    EXPECT_NE(
        message([&] { hostClass.CallStatic("logout", {DesktopHost::Activity()}); }).find("NoSuchMethodError"),
        std::string::npos);
    EXPECT_NE(message([&] { hostClass.CallStatic("login"); }).find("IllegalArgumentException"),
              std::string::npos);
    EXPECT_NE(
        message([&] { hostClass.CallStatic("init", {std::string("activity")}); }).find("IllegalArgument"),
        std::string::npos);
    EXPECT_NE(message([&] { player.GetStatic("currentWindow"); }).find("NoSuchFieldError"),
              std::string::npos);
    // The login call without an activity was turned down before it counted as a login.
    EXPECT_EQ(host->loginCalls(), 0);
    engine->Step(1.0);
    EXPECT_TRUE(menu->reports.empty());
}

TEST_F(Bridge, AReleasedHandleOrAGoneBridgeThrowsInsteadOfCalling) {
    Start(HostLogin::Succeed);
    JavaClass player = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
    player.Dispose();
    EXPECT_TRUE(player.disposed());
    EXPECT_THROW(player.GetStatic("currentActivity"), JavaError);
    // A fresh handle that is not disposed, so the throw below comes from the bridge being gone and
    // not from Dispose.
    JavaClass kept = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
    engine.reset(); // the bridge and its host go with the engine
    EXPECT_THROW(kept.GetStaticObject("currentActivity"), JavaError);
}

TEST_F(Bridge, HostMessagesRunOnlyRegisteredOperationsOnAnActiveObjectOfThatName) {
    Start(HostLogin::Succeed);
    SceneObject* child = engine->CreateObject("Child");
    // "MenuUI/Child" now matches a real object with a Reset operation, so only the slash in the
    // name can be the reason for refusing it.
    child->SetParent(&menu->object());
    child->AddComponent<LoginReceiver>();
    SceneObject* hidden = engine->CreateObject("Hidden");
    hidden->AddComponent<LoginReceiver>();
    // This object has the operation too; being inactive is all that keeps the message from it.
    hidden->SetActive(false);

    // Each row pairs a message with part of the warning it must cause. The long argument is one
    // character over the limit, the shortest length that is refused.
    const struct {
        HostMessage message;
        const char* warning;
    } refused[] = {
        {{"MenuUI/Child", "Reset", ""}, "not a plain name"},
        {{"", "Reset", ""}, "not a plain name"},
        {{"MenuUI\n", "Reset", ""}, "not a plain name"},
        {{"MenuUI", "LoginReceiver.Reset", ""}, "not a plain operation name"},
        {{"MenuUI", "../Reset", ""}, "not a plain operation name"},
        {{"MenuUI", "Reset", std::string(JavaBridge::kMaxArgumentLength + 1, 'x')}, "too long"},
        {{"MenuUI", "Unregistered", ""}, "no component operation of that name"},
        {{"MenuUI", "SetActive", ""}, "no component operation of that name"},
        {{"Hidden", "Reset", ""}, "no active object named"},
        {{"Nobody", "Reset", ""}, "no active object named"},
    };
    for (const auto& c : refused) {
        problems.clear();
        bridge->PostMessage(c.message);
        engine->Step(kFrame);
        // Stops the test unless there is exactly one warning, which also guards the access to
        // problems[0].
        ASSERT_EQ(problems.size(), 1u) << c.message.object << " " << c.message.method;
        EXPECT_NE(problems[0].find(c.warning), std::string::npos) << problems[0];
    }
    // Many of the refused rows name Reset, so zero on all three receivers shows that none ran, not
    // even on a different object.
    EXPECT_EQ(menu->resets, 0);
    EXPECT_EQ(child->GetComponent<LoginReceiver>()->resets, 0);
    EXPECT_EQ(hidden->GetComponent<LoginReceiver>()->resets, 0);

    problems.clear();
    bridge->PostMessage({"MenuUI", "Explode", "x"}); // a throwing operation is reported, not fatal
    bridge->PostMessage({"MenuUI", "Reset", "ignored"});
    engine->Step(kFrame);
    // The message queued behind the throwing one still runs in the same frame.
    EXPECT_EQ(menu->resets, 1);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "LoginReceiver.Explode on \"MenuUI\" threw std::runtime_error: boom");
}

TEST_F(Bridge, MessagesPostedOnAnotherThreadArriveInOrderOnTheMainThreadWithinABound) {
    Start(HostLogin::Succeed);
    std::thread java([this] {
        // Posts five more than the queue holds. The checks below expect the earliest messages to
        // be kept and the last five dropped, so the final report is number kMaxPending - 1.
        for (std::size_t i = 0; i < JavaBridge::kMaxPending + 5; ++i) {
            bridge->PostMessage({"MenuUI", "LoginStatus", std::to_string(i)});
        }
    });
    java.join();
    // Hands over log entries raised on the other thread, so the handler fills the list here, after
    // the join. It must not run the posted messages.
    Log::DeliverQueued();
    EXPECT_TRUE(menu->reports.empty()); // nothing runs until the next frame
    engine->Step(kFrame);
    ASSERT_EQ(menu->reports.size(), JavaBridge::kMaxPending);
    EXPECT_EQ(menu->reports.front(), "0");
    EXPECT_EQ(menu->reports.back(), std::to_string(JavaBridge::kMaxPending - 1));
    EXPECT_EQ(menu->thread, std::this_thread::get_id());
    EXPECT_EQ(problems.size(), 5u); // one warning per dropped message
}

} // namespace
} // namespace bb
