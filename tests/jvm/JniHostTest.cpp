// The bridge against a real Java VM: the host's stand-in and a probe class, both in Java. A process
// has one VM; every test takes the same one (started with -Xcheck:jni) through a host of its own.

#include "engine/platform/jni/JniHost.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/platform/JavaBridge.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace jvmtest {

// Takes the probe's messages: their arguments, in arrival order, and the thread they ran on.
class Receiver : public bb::Component {
    BB_COMPONENT(Receiver)
public:
    // `taken` and `threads` grow together, one entry each per Take, so the same index in both is
    // the same message.
    std::vector<std::string> taken;
    std::vector<std::thread::id> threads;
    std::vector<std::string> logins;
    void Take(std::string argument) {
        taken.push_back(std::move(argument));
        threads.push_back(std::this_thread::get_id());
    }
    void LoginStatus(std::string succeed) { logins.push_back(std::move(succeed)); }
    // Messages from Java name their operation by string, and only names given here are found:
    // "Unknown" in the bad-message test passes the name check but fails on delivery.
    static void Describe(bb::TypeInfo<Receiver>& t) {
        t.Op("Take", &Receiver::Take).Op("LoginStatus", &Receiver::LoginStatus);
    }
};

} // namespace jvmtest

BB_REGISTER_COMPONENT(jvmtest::Receiver)

namespace bb {
namespace {

using jvmtest::Receiver;

constexpr const char* kProbe = "org.bugbound.probe.JniProbe";
constexpr const char* kHostBridge = "com.orrowmead.hostkit.HostAndroidBridge";

// Returns null when the VM does not start. The EXPECT only records the error text; SetUp's ASSERT
// is what stops the test.
std::unique_ptr<JniHost> StartHost() {
    JniHost::VmSettings settings;
    settings.classPath = BUGBOUND_TEST_CLASSPATH;
    // -Xcheck:jni makes the VM print misuse of JNI, which the last test searches for; -Xrs cuts
    // down the VM's own use of process signals.
    settings.options = {"-Xcheck:jni", "-Xrs"};
    std::string error;
    auto host = JniHost::StartVm(settings, error);
    EXPECT_TRUE(host) << error;
    return host;
}

class RealVm : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        Log::SetMainThread();
        // Subscribed before the engine and the VM host exist, so warnings from their start are
        // collected too. Anything above or below Info counts as a problem.
        Log::Subscribe([this](const LogMessage& m) {
            if (m.level != LogLevel::Info) problems.push_back(m.text);
        });
        engine = std::make_unique<Engine>();
        auto owned = StartHost();
        ASSERT_TRUE(owned);
        // The raw pointer has to be taken before the move below, which leaves `owned` null.
        host = owned.get();
        bridge = &engine->AddSystem(std::make_unique<JavaBridge>(std::move(owned)));
        receiver = engine->CreateObject("Receiver")->AddComponent<Receiver>();
        menu = engine->CreateObject("MenuUI")->AddComponent<Receiver>();
    }
    void TearDown() override {
        engine.reset();
        Log::Reset();
    }
    // A failure in Java or in the bridge comes out of here as a thrown JavaError, not as a return
    // value.
    JavaValue Call(const char* method, std::vector<JavaValue> arguments = {}) {
        return bridge->FindClass(kProbe).CallStatic(method, arguments);
    }
    // Steps frames until `done` or `seconds` of real time pass.
    template <class Done> bool StepUntil(Done done, double seconds) {
        // The deadline is in real time because Java threads run on their own clock; counting
        // frames would not give them a fixed time to answer.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            // Messages from Java are delivered inside Step, so waiting without stepping would
            // never see them. The sleep gives the Java threads time to run.
            engine->Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more after the loop, so a condition met by the last step before the deadline
        // still counts.
        return done();
    }

    // Owns the bridge, which owns the host, and the objects with both receivers. The raw pointers
    // below are valid only until TearDown resets it.
    std::unique_ptr<Engine> engine;
    JniHost* host = nullptr;
    JavaBridge* bridge = nullptr;
    Receiver* receiver = nullptr;
    Receiver* menu = nullptr;
    std::vector<std::string> problems;
};

TEST_F(RealVm, StaticCallsAndFieldsCarryTheGamesValueTypesBothWays) {
    // Java holds that character as a surrogate pair, and JNI's modified UTF-8 writes it as six
    // bytes instead of these four. Text handed over without conversion would not compare equal.
    const std::string text = "存档 \xF0\x9F\x90\x9E ok"; // a character outside the 16-bit range too
    const struct {
        const char* method;
        std::vector<JavaValue> arguments;
        JavaValue expected;
    } calls[] = {
        {"echo", {text}, text},
        {"add", {std::int32_t{40}, std::int32_t{2}}, std::int32_t{42}},
        {"twice", {std::int64_t{1} << 40}, std::int64_t{1} << 41},
        {"not", {true}, false},
        {"half", {3.0}, 1.5},
        {"describe", {JavaValue{}}, std::string("null")},
        {"describe", {std::string("x")}, std::string("java.lang.String")},
        {"repeat", {std::string("ab"), std::int32_t{3}}, std::string("ababab")},
    };
    // JavaValue compares type as well as value, so the integer widths matter. The 64-bit row
    // doubles 1 << 40, which does not fit in 32 bits, so a cut to int would show.
    for (const auto& c : calls)
        EXPECT_EQ(Call(c.method, c.arguments), c.expected) << c.method;

    JavaClass probe = bridge->FindClass(kProbe);
    EXPECT_EQ(probe.GetStatic("answer"), JavaValue(std::int32_t{42}));
    EXPECT_EQ(probe.GetStatic("greeting"), JavaValue(std::string("你好, bugs \xF0\x9F\x90\x9E")));
    EXPECT_EQ(probe.GetStatic("nothing"), JavaValue{});

    // Objects come back as handles, the same object as the same handle, and go in again.
    JavaClass player = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
    const JavaObject activity = player.GetStaticObject("currentActivity");
    EXPECT_EQ(activity.className, "org.bugbound.engine.StandInActivity");
    EXPECT_EQ(player.GetStaticObject("currentActivity"), activity);
    EXPECT_EQ(Call("describe", {activity}), JavaValue(std::string("org.bugbound.engine.StandInActivity")));
    // std::get throws if the result is not an object handle, which also fails the test.
    const auto list = std::get<JavaObject>(Call("makeList"));
    EXPECT_EQ(list.className, "java.util.ArrayList");
    EXPECT_NE(list.id, activity.id);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RealVm, JavaFailuresBecomeJavaErrorsNamingTheExceptionAndTheVmGoesOn) {
    const struct {
        std::function<void()> call;
        const char* expected;
    } failures[] = {
        {[&] { Call("fail", {std::string("the host broke")}); },
         "java.lang.IllegalStateException: the host broke"},
        {[&] { Call("nosuch"); }, "java.lang.NoSuchMethodError"},
        {[&] {
             // "add" exists for two ints, as the test above shows. The method is looked up by the
             // argument types, so two strings find none, just like an unknown name.
             Call("add", {std::string("1"), std::string("2")});
         },
         "java.lang.NoSuchMethodError"},
        {[&] { bridge->FindClass(kProbe).GetStatic("missing"); }, "java.lang.NoSuchFieldException: missing"},
        {[&] { bridge->FindClass(kProbe).GetStatic("notStatic"); }, "is not static"},
        {[&] { bridge->FindClass("org.bugbound.Nowhere"); },
         "java.lang.ClassNotFoundException: org.bugbound.Nowhere"},
        {[&] {
             Call("describe", {JavaObject{999, "x"}});
         },
         "stale object handle"},
    };
    for (const auto& f : failures) {
        try {
            f.call();
            ADD_FAILURE() << "no JavaError for " << f.expected;
        } catch (const JavaError& e) {
            // Only a part of the message has to match, so the text may carry more detail around
            // the exception's name.
            EXPECT_NE(std::string(e.what()).find(f.expected), std::string::npos) << e.what();
        }
        // The exception was cleared: the next call works.
        EXPECT_EQ(Call("add", {std::int32_t{1}, std::int32_t{1}}), JavaValue(std::int32_t{2}));
    }
    // Asking whether a class exists answers false, where FindClass throws for the same name.
    EXPECT_FALSE(host->HasClass("org.bugbound.Nowhere"));
    EXPECT_TRUE(host->HasClass(kHostBridge));
}

TEST_F(RealVm, TheJavaStandInLogsInFromItsOwnThreadAndFailsWhenToldTo) {
    JavaClass player = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
    const JavaObject activity = player.GetStaticObject("currentActivity");
    JavaClass hostBridge = bridge->FindClass(kHostBridge);
    hostBridge.CallStatic("init", {activity});
    EXPECT_THROW(hostBridge.CallStatic("init", {std::string("not an activity")}), JavaError);

    for (const char* login : {"ok", "fail"}) {
        Call("setProperty", {std::string("bugbound.hostLogin"), std::string(login)});
        // Without this the second round would be satisfied at once by the first round's answer.
        menu->logins.clear();
        const auto asked = std::chrono::steady_clock::now();
        hostBridge.CallStatic("login", {activity});
        ASSERT_TRUE(StepUntil([&] { return !menu->logins.empty(); }, 10)) << login;
        EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(450));
        EXPECT_EQ(menu->logins, std::vector<std::string>{login == std::string("ok") ? "true" : "false"});
    }
    // The property lives in the one VM that the tests share, so the login is set back to
    // succeeding.
    Call("setProperty", {std::string("bugbound.hostLogin"), std::string("ok")});
}

TEST_F(RealVm, MessagesFromEightJavaThreadsAllArriveOnceInOrderPerThreadOnTheMainThread) {
    constexpr int kThreads = 8, kEach = 25; // 200: within what the bridge holds between two frames
    EXPECT_EQ(Call("postFromThreads", {std::int32_t{kThreads}, std::int32_t{kEach}}),
              JavaValue(std::int32_t{kThreads * kEach}));
    EXPECT_TRUE(receiver->taken.empty()) << "nothing runs before the next frame";
    engine->Step(1.0 / 60);
    ASSERT_EQ(receiver->taken.size(), std::size_t{kThreads * kEach});
    std::map<int, int> next; // thread -> the next number it must send
    for (const std::string& argument : receiver->taken) {
        // An argument reads "thread:number": "3:17" is message 17 of thread 3. Each count starts
        // at 0 on first use, so a lost, repeated or swapped message breaks the comparison.
        const int thread = std::stoi(argument.substr(0, argument.find(':')));
        const int number = std::stoi(argument.substr(argument.find(':') + 1));
        EXPECT_EQ(number, next[thread]++) << argument;
    }
    for (const std::thread::id& id : receiver->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(RealVm, BadMessagesFromJavaAreRefusedWithAWarning) {
    const struct {
        std::string object, method, argument;
        bool posted; // refused at once (false), or refused when delivered
        const char* warning;
    } bad[] = {
        {"Receiver/../MenuUI", "Take", "x", false, "not a plain name"},
        {"", "Take", "x", false, "not a plain name"},
        {"Receiver", "java.lang.Runtime.exec", "x", false, "not a plain operation name"},
        {"Receiver", "Take", std::string(JavaBridge::kMaxArgumentLength + 1, 'x'), false, "too long"},
        {"Receiver", "Unknown", "x", true, "no component operation of that name"},
    };
    for (const auto& b : bad) {
        problems.clear();
        EXPECT_EQ(Call("post", {b.object, b.method, b.argument}), JavaValue(b.posted)) << b.method;
        // Stepped even when the post was refused, so a message queued by mistake would run and
        // show up in `taken` at the end.
        engine->Step(1.0 / 60);
        ASSERT_EQ(problems.size(), 1u) << b.object << " " << b.method;
        EXPECT_NE(problems[0].find(b.warning), std::string::npos) << problems[0];
    }
    EXPECT_TRUE(receiver->taken.empty());
}

// Reads what the process writes to stdout and stderr while `work` runs (the VM's -Xcheck:jni
// warnings go there).
template <class Work> std::string ProcessOutputOf(Work work) {
    // The process id keeps test processes running side by side from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("jni-check-" + std::to_string(::getpid()));
    // Text still buffered from before must go out now, or it would land in the file and be taken
    // for output of `work`.
    std::fflush(stdout);
    std::fflush(stderr);
    // The redirection is done on the descriptors because the VM does not write through this
    // program's C++ streams. The copies are kept to restore them afterwards.
    const int saved[] = {::dup(1), ::dup(2)};
    const int file = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ::dup2(file, 1);
    ::dup2(file, 2);
    work();
    // Flushed before the descriptors are restored; otherwise buffered output of `work` would miss
    // the file.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(saved[0], 1);
    ::dup2(saved[1], 2);
    for (int fd : {saved[0], saved[1], file})
        ::close(fd);
    std::stringstream text;
    // An empty file puts `text` in a failed state, but str() still returns the empty string, as
    // wanted for a silent run.
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    return text.str();
}

TEST_F(RealVm, TenThousandCallsLeaveNoLocalReferenceBehindUnderTheVmsChecks) {
    JavaClass player = bridge->FindClass(std::string(JavaBridge::kPlayerClass));
    const JavaObject activity = player.GetStaticObject("currentActivity");
    const std::string output = ProcessOutputOf([&] {
        // Even rounds pass an object and odd ones a string, so both kinds of reference are made.
        // Native code called from no Java method has no frame whose return frees local references,
        // so a leak would pile up over the loop.
        for (int i = 0; i < 10000; ++i) {
            Call(i % 2 ? "echo" : "describe",
                 {i % 2 ? JavaValue(std::string("log line")) : JavaValue(activity)});
            if (i % 100 == 0) player.GetStaticObject("currentActivity");
            // Twenty rounds fail on purpose: the error path handles a Java exception object, which
            // is a local reference too.
            if (i % 500 == 0) {
                EXPECT_THROW(Call("fail", {std::string("x")}), JavaError);
            }
        }
    });
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);
    EXPECT_EQ(output.find("local ref"), std::string::npos) << output.substr(0, 2000);
}

} // namespace
} // namespace bb
