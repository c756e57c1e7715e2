/*
 * Runs the game's calls on a real Java VM through JNI and reflection. A host is made by starting a
 * VM or taking a running one, after which Init registers the native callback and looks up the
 * reflection methods the rest depends on. A call finds its method or field by name, caches it,
 * converts the arguments, and turns a pending Java exception into a JavaError. Local references
 * live in a frame per call, while what must last is held as global references until the
 * destructor. Messages from Java take the other way, through a mutex-guarded pointer to the
 * connected bridge.
 */
#include "engine/platform/jni/JniHost.h"

#include "engine/io/Log.h"
#include "engine/io/Utf8.h"
#include "engine/platform/JavaBridge.h"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <fmt/format.h>
#include <mutex>

namespace bb {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;
constexpr jint kModifierStatic = 0x0008;
// The number of local references a frame guarantees room for.
constexpr jint kFrameCapacity = 32;

std::atomic<JavaVM*> g_loadedVm{nullptr};
// The player class as the loading thread's class loader saw it (a phone: the app's own loader; a
// thread the game attaches later sees only the system's classes).
std::atomic<jclass> g_loadedPlayerClass{nullptr};

// The bridge that Java's postMessage feeds; set while a bridge owns a JniHost.
std::mutex g_sinkMutex;
JavaBridge* g_sink = nullptr;

// A local reference frame for one call: every local reference made inside goes with it.
class LocalFrame {
public:
    // If the push fails, JNI leaves an OutOfMemoryError pending, which must be cleared before
    // further JNI calls. Because the constructor then throws, the destructor does not run and no
    // frame is popped that was never pushed.
    explicit LocalFrame(JNIEnv* env) : m_env(env) {
        if (m_env->PushLocalFrame(kFrameCapacity) != 0) {
            m_env->ExceptionClear();
            throw JavaError("java.lang.OutOfMemoryError: no room for local references");
        }
    }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
};

// Java strings are UTF-16; ours are UTF-8. Ill-formed text turns into U+FFFD either way.
jstring ToJavaString(JNIEnv* env, std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8::CodePoint c = Utf8::Decode(text, at);
        at += c.length;
        // Values above 0xFFFF need two UTF-16 units. U+1F600 less 0x10000 is 0xF600: its upper ten
        // bits, 0x3D, give 0xD83D, and its lower ten, 0x200, give 0xDE00.
        if (c.value >= 0x10000) {
            const char32_t v = c.value - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c.value));
        }
    }
    // Built from UTF-16 units because JNI's NewStringUTF expects modified UTF-8, which writes such
    // characters differently from the game's text. The result may be null with an exception
    // pending; NewJavaString checks for that.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Picks the length by range, then puts six bits in each following byte. U+00E9 takes two: 0xC0 | 3
// is 0xC3, and 0x80 | 0x29 is 0xA9. Surrogate values are not filtered here, so the caller must
// replace them first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    // A null Java string reads as empty, so a posted message with a null object or method is
    // refused by the bridge's name checks.
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        const bool high = u >= 0xD800 && u < 0xDC00;
        // Joins a high unit with the low one after it: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
        // 0x200, which is U+1F600. The increment of `i` consumes the second unit; a high unit at
        // the end of the text falls through to the replacement below.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (u >= 0xD800 && u < 0xE000) {
            AppendUtf8(out, Utf8::kReplacement); // a lone surrogate
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// BugboundPlayer.postMessage: Java threads reach the bridge's checks and queue here.
jboolean JNICALL PostFromJava(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
    HostMessage message{FromJavaString(env, object), FromJavaString(env, method),
                        FromJavaString(env, argument)};
    // Held until PostMessage returns, so Connect(nullptr) cannot finish, nor the bridge go away,
    // while a Java thread is inside it. The bridge's own mutex is taken under this one; taking
    // them in the opposite order elsewhere could deadlock.
    std::lock_guard lock(g_sinkMutex);
    if (!g_sink) {
        Log::Warning("Host message {} to \"{}\" dropped: the game is not listening", message.method,
                     message.object);
        return JNI_FALSE;
    }
    return g_sink->PostMessage(std::move(message)) ? JNI_TRUE : JNI_FALSE;
}

using CreateVmFunction = jint(JNICALL*)(JavaVM**, void**, void*);
using CreatedVmsFunction = jint(JNICALL*)(JavaVM**, jsize, jsize*);

// libjvm from the settings, else the JDK or JRE named by JAVA_HOME, else the one we were built with.
std::string JvmLibrary(const JniHost::VmSettings& settings) {
    if (!settings.jvmLibrary.empty()) return settings.jvmLibrary;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        return std::string(home) + "/lib/server/libjvm.so";
#ifdef BUGBOUND_JVM_LIBRARY
    return BUGBOUND_JVM_LIBRARY;
#else
    return "libjvm.so";
#endif
}

} // namespace

// Reflection lookups shared by all calls, filled once by Init. The class references are global
// because they must outlive Init's local frame; method ids are not references and need no release.
struct JniHost::Reflection {
    jclass classClass = nullptr; // global references
    jclass methodClass = nullptr;
    jclass fieldClass = nullptr;
    jclass stringClass = nullptr;
    jmethodID getMethods = nullptr, getField = nullptr, getName = nullptr, isInstance = nullptr,
              isAssignableFrom = nullptr, methodName = nullptr, parameterTypes = nullptr,
              returnType = nullptr, methodModifiers = nullptr, fieldType = nullptr, fieldModifiers = nullptr,
              getClass = nullptr, toString = nullptr, loadClass = nullptr;
};

JavaVM* JniHost::LoadedVm() {
    return g_loadedVm.load();
}

void JniHost::SetLoadedVm(JavaVM* vm) {
    g_loadedVm.store(vm);
}

std::unique_ptr<JniHost> JniHost::StartVm(const VmSettings& settings, std::string& error) {
    const std::string library = JvmLibrary(settings);
    // RTLD_NOW makes missing symbols fail here with a message instead of at a later call, and
    // RTLD_GLOBAL offers the library's symbols to libraries loaded after it.
    void* jvm = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!jvm) {
        const char* why = dlerror();
        error = fmt::format("Java VM: cannot load {} ({}); set JAVA_HOME to a JDK or JRE", library,
                            why ? why : "unknown error");
        return nullptr;
    }
    auto created = reinterpret_cast<CreatedVmsFunction>(dlsym(jvm, "JNI_GetCreatedJavaVMs"));
    auto create = reinterpret_cast<CreateVmFunction>(dlsym(jvm, "JNI_CreateJavaVM"));
    if (!created || !create) {
        error = fmt::format("Java VM: {} is not a Java VM library", library);
        return nullptr;
    }
    JavaVM* vm = nullptr;
    jsize count = 0;
    // A VM that already runs is used as it is, so the class path and options in `settings` have no
    // effect then.
    if (created(&vm, 1, &count) == JNI_OK && count > 0) return ForVm(vm, error); // one VM a process

    std::vector<std::string> texts{"-Djava.class.path=" + settings.classPath};
    texts.insert(texts.end(), settings.options.begin(), settings.options.end());
    // The options point into the strings of `texts`, so that vector must be complete before this
    // step and must live until the VM has been created.
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        options[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = kJniVersion;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes the start fail instead of being skipped, so a typing
    // mistake shows up as an error.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (const jint code = create(&vm, reinterpret_cast<void**>(&env), &args); code != JNI_OK) {
        error = fmt::format(
            "Java VM: could not start (JNI error {}); check --host-classpath and the VM options", code);
        return nullptr;
    }
    return ForVm(vm, error);
}

std::unique_ptr<JniHost> JniHost::ForVm(JavaVM* vm, std::string& error) {
    if (!vm) {
        error = "Java VM: none was given";
        return nullptr;
    }
    std::unique_ptr<JniHost> host(new JniHost(vm));
    // When Init fails, the half-built host is destroyed on return, and its destructor releases
    // whatever Init had already created.
    if (!host->Init(error)) return nullptr;
    return host;
}

JniHost::JniHost(JavaVM* vm) : m_vm(vm), m_reflect(std::make_unique<Reflection>()) {}

JniHost::~JniHost() {
    Connect(nullptr);
    // Uses the cached environment instead of Env(), which could attach a thread or throw. If none
    // was ever obtained, there are no references to release.
    JNIEnv* env = m_env;
    if (env) {
        for (auto& [id, object] : m_objects)
            env->DeleteGlobalRef(object);
        for (auto& [key, method] : m_methods)
            env->DeleteGlobalRef(method.owner);
        for (auto& [key, field] : m_fields)
            env->DeleteGlobalRef(field.owner);
        for (jclass c :
             {m_reflect->classClass, m_reflect->methodClass, m_reflect->fieldClass, m_reflect->stringClass})
            if (c) env->DeleteGlobalRef(c);
        if (m_loader) env->DeleteGlobalRef(m_loader);
    }
    // The VM itself stays: a process cannot start a second one.
    if (m_attachedHere) m_vm->DetachCurrentThread();
}

// A JNIEnv belongs to one thread, and the first one obtained is cached, so all later calls on this
// host must come from that same thread.
JNIEnv* JniHost::Env() const {
    if (m_env) return m_env;
    void* env = nullptr;
    jint got = m_vm->GetEnv(&env, kJniVersion);
    if (got == JNI_EDETACHED) {
        got = m_vm->AttachCurrentThread(&env, nullptr);
        // Remembers who attached the thread, so that the destructor detaches only what was
        // attached here.
        m_attachedHere = got == JNI_OK;
    }
    if (got != JNI_OK || !env)
        throw JavaError("java.lang.IllegalStateException: cannot attach to the Java VM");
    m_env = static_cast<JNIEnv*>(env);
    return m_env;
}

bool JniHost::Init(std::string& error) {
    try {
        JNIEnv* env = Env();
        LocalFrame frame(env);
        // Prefers the class saved by JNI_OnLoad; FindClass serves a VM started from the desktop.
        jclass player = g_loadedPlayerClass.load();
        if (!player) player = env->FindClass(kPlayerClassPath);
        if (!player) {
            env->ExceptionClear();
            error = fmt::format("Java VM: the engine's player class {} is not on the class path",
                                JavaBridge::kPlayerClass);
            return false;
        }
        // Binds Java's postMessage to PostFromJava. The descriptor stands for three String
        // parameters and a boolean result, and must change together with the C++ signature, since
        // JNI cannot check one against the other.
        const JNINativeMethod natives[] = {
            {const_cast<char*>("postMessage"),
             const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"),
             reinterpret_cast<void*>(&PostFromJava)},
        };
        if (env->RegisterNatives(player, natives, 1) != 0) {
            env->ExceptionClear();
            error = fmt::format("Java VM: {} has no native postMessage(String, String, String)",
                                JavaBridge::kPlayerClass);
            return false;
        }
        Reflection& r = *m_reflect;
        // FindClass returns a local reference that goes with the frame, so a global one is made
        // for later calls. A class that is not found stays null, which the destructor allows for.
        const auto global = [env](const char* name) {
            jclass local = env->FindClass(name);
            return local ? static_cast<jclass>(env->NewGlobalRef(local)) : nullptr;
        };
        r.classClass = global("java/lang/Class");
        r.methodClass = global("java/lang/reflect/Method");
        r.fieldClass = global("java/lang/reflect/Field");
        r.stringClass = global("java/lang/String");
        // Needed just for looking up method ids, so local references are enough for these two.
        jclass objectClass = env->FindClass("java/lang/Object");
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        r.getMethods = env->GetMethodID(r.classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
        r.getField =
            env->GetMethodID(r.classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        r.getName = env->GetMethodID(r.classClass, "getName", "()Ljava/lang/String;");
        r.isInstance = env->GetMethodID(r.classClass, "isInstance", "(Ljava/lang/Object;)Z");
        r.isAssignableFrom = env->GetMethodID(r.classClass, "isAssignableFrom", "(Ljava/lang/Class;)Z");
        r.methodName = env->GetMethodID(r.methodClass, "getName", "()Ljava/lang/String;");
        r.parameterTypes = env->GetMethodID(r.methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
        r.returnType = env->GetMethodID(r.methodClass, "getReturnType", "()Ljava/lang/Class;");
        r.methodModifiers = env->GetMethodID(r.methodClass, "getModifiers", "()I");
        r.fieldType = env->GetMethodID(r.fieldClass, "getType", "()Ljava/lang/Class;");
        r.fieldModifiers = env->GetMethodID(r.fieldClass, "getModifiers", "()I");
        r.getClass = env->GetMethodID(objectClass, "getClass", "()Ljava/lang/Class;");
        r.toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
        r.loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jmethodID getLoader = env->GetMethodID(r.classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        if (env->ExceptionCheck() || !getLoader) {
            env->ExceptionClear();
            error = "Java VM: the reflection classes are missing";
            return false;
        }
        // Classes load as the player class's own loader sees them: on a phone a thread we attached
        // would otherwise see only the system's classes.
        jobject loader = env->CallObjectMethod(player, getLoader);
        if (env->ExceptionCheck() || !loader) {
            env->ExceptionClear();
            error = "Java VM: the player class has no class loader";
            return false;
        }
        // LoadClass uses the loader for as long as the host lives, well beyond this frame.
        m_loader = env->NewGlobalRef(loader);
        return true;
    } catch (const JavaError& e) {
        error = std::string("Java VM: ") + e.what();
        return false;
    }
}

void JniHost::Connect(JavaBridge* bridge) {
    // Waits for a PostFromJava that is under way. Once Connect(nullptr) returns, no Java thread
    // still holds the old bridge.
    std::lock_guard lock(g_sinkMutex);
    g_sink = bridge;
}

// Call this after JNI work that may throw: most JNI functions must not be called while an
// exception is pending. For the same reason the exception is cleared before toString runs, which
// is itself a Java call and may throw again.
void JniHost::ThrowPending(JNIEnv* env) const {
    if (!env->ExceptionCheck()) return;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    // Throwable.toString: "<class>: <message>", or the class alone.
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, m_reflect->toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        throw JavaError("java.lang.Throwable: (its description failed too)");
    }
    throw JavaError(FromJavaString(env, text));
}

std::string JniHost::StringCall(JNIEnv* env, jobject target, jmethodID method) const {
    return FromJavaString(env, static_cast<jstring>(ObjectCall(env, target, method)));
}

jstring JniHost::NewJavaString(JNIEnv* env, std::string_view text) const {
    // The reference is local and ends with the caller's frame.
    jstring made = ToJavaString(env, text);
    ThrowPending(env);
    return made;
}

// Takes the dotted name, such as "java.lang.String", because ClassLoader.loadClass expects that
// form, unlike JNI's FindClass with its slashes.
jclass JniHost::LoadClass(JNIEnv* env, std::string_view className) const {
    jstring name = NewJavaString(env, className);
    auto loaded = static_cast<jclass>(ObjectCall(env, m_loader, m_reflect->loadClass, name));
    if (!loaded) throw JavaError("java.lang.ClassNotFoundException: " + std::string(className));
    return loaded;
}

// Every JavaError counts as "no such class", so failing to attach to the VM also gives false.
bool JniHost::HasClass(std::string_view className) const {
    try {
        JNIEnv* env = Env();
        LocalFrame frame(env);
        LoadClass(env, className);
        return true;
    } catch (const JavaError&) {
        return false;
    }
}

// Sorts a Java type by the name Class.getName gives, which is "int" for the primitive but
// "java.lang.Integer" for its box. Boxes, arrays such as "[I" and all remaining classes therefore
// end up as Object.
JniHost::Kind JniHost::KindOf(JNIEnv* env, jclass type) const {
    const std::string name = StringCall(env, type, m_reflect->getName);
    static const std::map<std::string, Kind, std::less<>> kinds{
        {"void", Kind::Void}, {"boolean", Kind::Boolean}, {"int", Kind::Int},
        {"long", Kind::Long}, {"double", Kind::Double},   {"java.lang.String", Kind::String}};
    if (const auto found = kinds.find(name); found != kinds.end()) return found->second;
    // Other primitives (byte, char, short, float) take nothing we send: count them as void.
    static const char* const others[] = {"byte", "char", "short", "float"};
    for (const char* other : others)
        if (name == other) return Kind::Void;
    return Kind::Object;
}

// Says whether an argument may be passed to a parameter, without Java's widening: a 32-bit integer
// fits `int` but not `long` or `double`. The case numbers are positions in the JavaValue variant,
// so reordering its types means changing them here and reviewing CacheKey.
bool JniHost::Accepts(JNIEnv* env, jclass parameter, Kind kind, const JavaValue& argument) const {
    const auto assignable = [&](jclass from) {
        return BoolCall(env, parameter, m_reflect->isAssignableFrom, from);
    };
    switch (argument.index()) {
    case 0:
        return kind == Kind::String || kind == Kind::Object; // null: any reference type
    case 1:
        return kind == Kind::Boolean;
    case 2:
        return kind == Kind::Int;
    case 3:
        return kind == Kind::Long;
    case 4:
        return kind == Kind::Double;
    case 5:
        // Strings also fit parameters of a broader type, such as Object or CharSequence.
        return kind == Kind::String || (kind == Kind::Object && assignable(m_reflect->stringClass));
    default: {
        if (kind != Kind::String && kind != Kind::Object) return false;
        // The object itself is asked, so an instance of a subclass fits a parameter of its base
        // class.
        return BoolCall(env, parameter, m_reflect->isInstance, ObjectFor(std::get<JavaObject>(argument)));
    }
    }
}

// Overloads need separate entries, so the key holds the argument types as variant positions. For
// class "a.B", method "m", a boolean and an object of class "c.D" it is "a.B.m(1,6c.D,". The
// values themselves are left out, so calls that differ only in value share an entry.
std::string JniHost::CacheKey(std::string_view className, std::string_view member,
                              std::span<const JavaValue> arguments) {
    std::string key = fmt::format("{}.{}(", className, member);
    for (const JavaValue& a : arguments) {
        key += static_cast<char>('0' + a.index());
        if (const auto* object = std::get_if<JavaObject>(&a)) key += object->className;
        key += ',';
    }
    return key;
}

// Looks in the cache first, then goes through the class's public methods and keeps the first
// static one whose name, argument count and parameter kinds fit. There is no ranking of overloads,
// and Java promises no order for getMethods, so overloads that accept the same arguments should be
// avoided in host classes.
const JniHost::Method& JniHost::FindMethod(JNIEnv* env, std::string_view className, std::string_view method,
                                           std::span<const JavaValue> arguments) {
    const std::string key = CacheKey(className, method, arguments);
    if (const auto found = m_methods.find(key); found != m_methods.end()) return found->second;

    jclass owner = LoadClass(env, className);
    auto methods = static_cast<jobjectArray>(ObjectCall(env, owner, m_reflect->getMethods));
    const jsize count = methods ? env->GetArrayLength(methods) : 0;
    for (jsize i = 0; i < count; ++i) {
        // A frame per candidate frees its references at the end of each round; otherwise a class
        // with many methods would pile them up in the caller's frame.
        LocalFrame each(env);
        jobject candidate = env->GetObjectArrayElement(methods, i);
        // A public static method has modifiers 0x0009, and masking with 0x0008 leaves a nonzero
        // value.
        const bool isStatic = (IntCall(env, candidate, m_reflect->methodModifiers) & kModifierStatic) != 0;
        if (!isStatic || StringCall(env, candidate, m_reflect->methodName) != method) continue;
        auto types = static_cast<jobjectArray>(ObjectCall(env, candidate, m_reflect->parameterTypes));
        if (env->GetArrayLength(types) != static_cast<jsize>(arguments.size())) continue;
        Method found;
        bool fits = true;
        for (std::size_t p = 0; p < arguments.size() && fits; ++p) {
            auto type = static_cast<jclass>(env->GetObjectArrayElement(types, static_cast<jsize>(p)));
            const Kind kind = KindOf(env, type);
            fits = Accepts(env, type, kind, arguments[p]);
            found.parameters.push_back(kind);
        }
        if (!fits) continue;
        found.result = KindOf(env, static_cast<jclass>(ObjectCall(env, candidate, m_reflect->returnType)));
        found.id = env->FromReflectedMethod(candidate);
        ThrowPending(env);
        // The cached entry outlives this call, so it needs its own global reference to the class;
        // the destructor deletes it.
        found.owner = static_cast<jclass>(env->NewGlobalRef(owner));
        return m_methods.emplace(key, std::move(found)).first->second;
    }
    throw JavaError(fmt::format("java.lang.NoSuchMethodError: no static {}.{} for these {} arguments",
                                className, method, arguments.size()));
}

// Works like FindMethod, but a field name has no overloads, so class and field name make up the
// whole key. Java's getField sees public fields only, inherited ones included.
const JniHost::Field& JniHost::FindField(JNIEnv* env, std::string_view className, std::string_view field) {
    const std::string key = fmt::format("{}.{}", className, field);
    if (const auto found = m_fields.find(key); found != m_fields.end()) return found->second;
    jclass owner = LoadClass(env, className);
    jobject reflected = ObjectCall(env, owner, m_reflect->getField, NewJavaString(env, field));
    const bool isStatic = (IntCall(env, reflected, m_reflect->fieldModifiers) & kModifierStatic) != 0;
    if (!isStatic)
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{} is not static", className, field));
    Field found;
    found.kind = KindOf(env, static_cast<jclass>(ObjectCall(env, reflected, m_reflect->fieldType)));
    found.id = env->FromReflectedField(reflected);
    ThrowPending(env);
    found.owner = static_cast<jclass>(env->NewGlobalRef(owner));
    return m_fields.emplace(key, found).first->second;
}

// Turns a handle back into the reference kept under its id, with id 0 meaning null. The reference
// still belongs to m_objects, so callers must not delete it.
jobject JniHost::ObjectFor(const JavaObject& handle) const {
    if (handle.id == 0) return nullptr;
    const auto found = m_objects.find(handle.id);
    if (found == m_objects.end())
        throw JavaError("java.lang.IllegalArgumentException: a stale object handle");
    return found->second;
}

// Gives an object an id and holds it until the host is destroyed, so Java cannot collect it in the
// meantime. The class name is the object's actual class, which may be a subclass of the declared
// type.
JavaObject JniHost::Keep(JNIEnv* env, jobject object) {
    jobject type = ObjectCall(env, object, m_reflect->getClass);
    std::string className = StringCall(env, type, m_reflect->getName);
    // Two references to one object can differ in value, so IsSameObject must compare them. Reading
    // the same activity twice thus gives equal handles and one kept reference; the cost is a scan
    // over all kept objects.
    for (const auto& [id, kept] : m_objects)
        if (env->IsSameObject(kept, object)) return JavaObject{id, std::move(className)};
    m_objects.emplace(++m_lastObject, env->NewGlobalRef(object));
    return JavaObject{m_lastObject, std::move(className)};
}

// `kind` tells which member of the union was filled, so it must be the kind the value was read
// with.
JavaValue JniHost::ToValue(JNIEnv* env, Kind kind, jvalue value) {
    switch (kind) {
    case Kind::Void:
        return {};
    case Kind::Boolean:
        return value.z == JNI_TRUE;
    case Kind::Int:
        return static_cast<std::int32_t>(value.i);
    case Kind::Long:
        return static_cast<std::int64_t>(value.j);
    case Kind::Double:
        return static_cast<double>(value.d);
    case Kind::String:
        // A null string becomes the empty JavaValue, so the game can tell it from "".
        if (!value.l) return {};
        return FromJavaString(env, static_cast<jstring>(value.l));
    case Kind::Object:
        if (!value.l) return {};
        return Keep(env, value.l);
    }
    return {};
}

// Resolves the method, packs the arguments into JNI's unions, makes the call and converts the
// result, all inside one local frame. Strings created for the arguments live until that frame
// ends, and a returned object survives it through the global reference made by Keep.
JavaValue JniHost::CallStatic(std::string_view className, std::string_view method,
                              std::span<const JavaValue> arguments) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    const Method& m = FindMethod(env, className, method, arguments);
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const JavaValue& a = arguments[i];
        // FindMethod has already matched the argument types to the parameters, so each value goes
        // into the member the method will read, with no conversion.
        if (const auto* b = std::get_if<bool>(&a))
            values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        else if (const auto* n = std::get_if<std::int32_t>(&a))
            values[i].i = *n;
        else if (const auto* l = std::get_if<std::int64_t>(&a))
            values[i].j = *l;
        else if (const auto* d = std::get_if<double>(&a))
            values[i].d = *d;
        else if (const auto* s = std::get_if<std::string>(&a))
            values[i].l = NewJavaString(env, *s);
        else if (const auto* o = std::get_if<JavaObject>(&a))
            values[i].l = ObjectFor(*o);
        else
            values[i].l = nullptr;
    }
    jvalue result{};
    // JNI has a separate call function for each kind of result; String and Object share one
    // because both are references.
    switch (m.result) {
    case Kind::Void:
        env->CallStaticVoidMethodA(m.owner, m.id, values.data());
        break;
    case Kind::Boolean:
        result.z = env->CallStaticBooleanMethodA(m.owner, m.id, values.data());
        break;
    case Kind::Int:
        result.i = env->CallStaticIntMethodA(m.owner, m.id, values.data());
        break;
    case Kind::Long:
        result.j = env->CallStaticLongMethodA(m.owner, m.id, values.data());
        break;
    case Kind::Double:
        result.d = env->CallStaticDoubleMethodA(m.owner, m.id, values.data());
        break;
    case Kind::String:
    case Kind::Object:
        result.l = env->CallStaticObjectMethodA(m.owner, m.id, values.data());
        break;
    }
    // Must come before ToValue: after an exception the result is meaningless, and converting it
    // could make JNI calls that are not allowed while one is pending.
    ThrowPending(env);
    return ToValue(env, m.result, result);
}

JavaValue JniHost::GetStaticField(std::string_view className, std::string_view field) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    const Field& f = FindField(env, className, field);
    jvalue value{};
    switch (f.kind) {
    case Kind::Boolean:
        value.z = env->GetStaticBooleanField(f.owner, f.id);
        break;
    case Kind::Int:
        value.i = env->GetStaticIntField(f.owner, f.id);
        break;
    case Kind::Long:
        value.j = env->GetStaticLongField(f.owner, f.id);
        break;
    case Kind::Double:
        value.d = env->GetStaticDoubleField(f.owner, f.id);
        break;
    case Kind::String:
    case Kind::Object:
        value.l = env->GetStaticObjectField(f.owner, f.id);
        break;
    // A Java field cannot be void, so this case means byte, char, short or float, which KindOf
    // counts as Void.
    case Kind::Void:
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{} has a type the game cannot read",
                                    className, field));
    }
    ThrowPending(env);
    return ToValue(env, f.kind, value);
}

} // namespace bb

// A phone's Java loads the game as a library; its VM is kept for the host made at start-up.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Stored first, so the VM is known even when the player class cannot be found below.
    bb::JniHost::SetLoadedVm(vm);
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_8) == JNI_OK) {
        auto* jni = static_cast<JNIEnv*>(env);
        if (jclass player = jni->FindClass(bb::JniHost::kPlayerClassPath)) {
            // A global reference, because the local one is valid only on this thread and during
            // this call, while Init reads the class later.
            bb::g_loadedPlayerClass.store(static_cast<jclass>(jni->NewGlobalRef(player)));
            jni->DeleteLocalRef(player);
        } else {
            jni->ExceptionClear(); // the host then reports the missing class when it starts
        }
    }
    // Tells the VM which JNI version the library needs; a VM that does not support it refuses to
    // load the library.
    return JNI_VERSION_1_8;
}
