#pragma once
// JniHost: the bridge's host over JNI, speaking to a real Java VM in this process. On a phone the VM
// is the one that loaded the game's library (JNI_OnLoad keeps it, LoadedVm hands it over); on
// desktop StartVm creates one from a class path (--host jvm --host-classpath). Both then work the
// same way: classes load through the class loader of the engine's player class
// (org.bugbound.engine.BugboundPlayer), which also carries the native method through which Java
// posts host messages, `static native boolean postMessage(String object, String method, String
// argument)`, from any Java thread; the bridge checks and queues them for the main thread.
//
// Calls come from the main thread. Each runs in a local reference frame of its own, so no local
// reference outlives it; Java objects handed to the game (a static field's activity, an object a
// method returns) are kept as global references for the host's life, one per distinct object. A
// Java exception becomes a JavaError "<exception class>: <message>" and is cleared. Methods are
// found by name and by the arguments given (string, int, long, boolean, double, object, null), so
// an overloaded method is chosen as Java would for those exact types.

#include "engine/platform/JavaHost.h"

#include <jni.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bb {

class JniHost final : public JavaHost {
public:
    static constexpr const char* kPlayerClassPath = "org/bugbound/engine/BugboundPlayer";

    struct VmSettings {
        std::string classPath;            // folders and jars, ':'-separated
        std::vector<std::string> options; // more VM options ("-Dname=value", "-Xcheck:jni")
        std::string jvmLibrary;           // libjvm.so; empty: $JAVA_HOME's, else the one built against
    };

    // A host on a VM started in this process, or on the one already running (a process has one).
    // Null, with `error` in one line, when the VM cannot start or lacks the player class.
    static std::unique_ptr<JniHost> StartVm(const VmSettings& settings, std::string& error);
    // A host on `vm` (a phone: the VM that loaded the library). Null, with `error`, on failure.
    static std::unique_ptr<JniHost> ForVm(JavaVM* vm, std::string& error);
    // The VM that loaded the game as a library (JNI_OnLoad), or null.
    static JavaVM* LoadedVm();
    static void SetLoadedVm(JavaVM* vm);

    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    bool HasClass(std::string_view className) const override;
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         std::span<const JavaValue> arguments) override;
    JavaValue GetStaticField(std::string_view className, std::string_view field) override;
    void Connect(JavaBridge* bridge) override;

private:
    enum class Kind { Void, Boolean, Int, Long, Double, String, Object };
    struct Method {
        jclass owner = nullptr; // global reference
        jmethodID id = nullptr;
        Kind result = Kind::Void;
        std::vector<Kind> parameters;
    };
    struct Field {
        jclass owner = nullptr; // global reference
        jfieldID id = nullptr;
        Kind kind = Kind::Object;
    };
    struct Reflection; // the reflection methods used to find methods and fields

    explicit JniHost(JavaVM* vm);
    // The main thread's environment (attached on first use if it is not yet).
    JNIEnv* Env() const;
    bool Init(std::string& error);

    jclass LoadClass(JNIEnv* env, std::string_view className) const;
    const Method& FindMethod(JNIEnv* env, std::string_view className, std::string_view method,
                             std::span<const JavaValue> arguments);
    const Field& FindField(JNIEnv* env, std::string_view className, std::string_view field);
    Kind KindOf(JNIEnv* env, jclass type) const;
    bool Accepts(JNIEnv* env, jclass parameter, Kind kind, const JavaValue& argument) const;
    jobject ObjectFor(const JavaObject& handle) const;
    JavaObject Keep(JNIEnv* env, jobject object);
    JavaValue ToValue(JNIEnv* env, Kind kind, jvalue value);
    void ThrowPending(JNIEnv* env) const;
    // Instance calls on reflection objects, each checked for a Java exception at once.
    template <class... Args>
    jobject ObjectCall(JNIEnv* env, jobject target, jmethodID method, Args... args) const {
        jobject result = env->CallObjectMethod(target, method, args...);
        ThrowPending(env);
        return result;
    }
    template <class... Args> jint IntCall(JNIEnv* env, jobject target, jmethodID method, Args... args) const {
        const jint result = env->CallIntMethod(target, method, args...);
        ThrowPending(env);
        return result;
    }
    template <class... Args>
    bool BoolCall(JNIEnv* env, jobject target, jmethodID method, Args... args) const {
        const bool result = env->CallBooleanMethod(target, method, args...) == JNI_TRUE;
        ThrowPending(env);
        return result;
    }
    std::string StringCall(JNIEnv* env, jobject target, jmethodID method) const;
    jstring NewJavaString(JNIEnv* env, std::string_view text) const;
    static std::string CacheKey(std::string_view className, std::string_view member,
                                std::span<const JavaValue> arguments);

    JavaVM* m_vm;
    mutable JNIEnv* m_env = nullptr;
    mutable bool m_attachedHere = false;
    jobject m_loader = nullptr; // global reference: the player class's loader
    std::unique_ptr<Reflection> m_reflect;
    std::map<std::string, Method, std::less<>> m_methods;
    std::map<std::string, Field, std::less<>> m_fields;
    std::map<std::uint64_t, jobject> m_objects; // handles given out -> global references
    std::uint64_t m_lastObject = 0;
};

} // namespace bb
