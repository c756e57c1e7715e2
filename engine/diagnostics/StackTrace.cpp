#include "engine/diagnostics/StackTrace.h"

#include <backtrace.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace bb {
namespace {

constexpr std::size_t kMaxNameLength = 240; // template-heavy names stay readable
constexpr std::string_view kSourceDir = BUGBOUND_SOURCE_DIR "/";

backtrace_state* g_state = nullptr;
std::once_flag g_once;

void IgnoreError(void*, const char*, int) {}

backtrace_state* State() {
    std::call_once(g_once, [] { g_state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr); });
    return g_state;
}

// Where one capture stands: the lines go to a string or, for a crash handler, to a descriptor.
struct Walk {
    std::string* out = nullptr;
    int fd = -1;
    bool leading = true; // still in the frames of the log or of this class
    int frames = 0;
};

// The log's and this class's frames: by their files (inlined frames carry short names) or, without
// debug information, by their names.
bool IsOwnFrame(std::string_view name, const char* file) {
    if (file != nullptr) {
        const std::string_view path = file;
        for (std::string_view own : {"engine/io/Log.h", "engine/io/Log.cpp",
                                     "engine/diagnostics/StackTrace.cpp", "engine/core/HookGuard.cpp"}) {
            if (path.ends_with(own)) return true;
        }
        return false;
    }
    return name.find("bb::StackTrace::") != std::string_view::npos ||
           name.find("bb::Log::") != std::string_view::npos ||
           name.find("bb::HookGuard::Report") != std::string_view::npos;
}

void SymbolName(void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
    *static_cast<const char**>(data) = name;
}

// The demangled name of `function`, or of the symbol at `pc` when the debug information gives only
// a bare name (functions of anonymous namespaces) that the symbol's name qualifies; "??" if none.
// The result is malloc'ed when `owned` is set.
const char* ReadableName(std::uintptr_t pc, const char* function, char*& owned) {
    int status = 0;
    owned = function ? abi::__cxa_demangle(function, nullptr, nullptr, &status) : nullptr;
    const char* name = owned ? owned : function;
    if (name != nullptr && std::strchr(name, '(') != nullptr) return name;
    const char* symbol = nullptr;
    backtrace_syminfo(g_state, pc, SymbolName, IgnoreError, &symbol);
    char* qualified = symbol ? abi::__cxa_demangle(symbol, nullptr, nullptr, &status) : nullptr;
    const std::string_view full = qualified ? qualified : "";
    const std::string_view bare = name ? name : "";
    const std::size_t at = bare.empty() ? 0 : full.find(bare);
    // An inlined frame reports the symbol of the function it was inlined into: its name differs.
    const bool same = bare.empty() || (at != std::string_view::npos &&
                                       (at == 0 || (at >= 2 && full.substr(at - 2, 2) == "::")) &&
                                       full.substr(at + bare.size(), 1) == "(");
    if (qualified && same) {
        std::free(owned);
        owned = qualified;
        return owned;
    }
    std::free(qualified);
    return name ? name : symbol ? symbol : "??";
}

void Emit(Walk& walk, std::string_view function, const char* file, int line) {
    char text[kMaxNameLength + 512];
    std::size_t n = 0;
    const auto put = [&](std::string_view part) {
        const std::size_t room = sizeof(text) - 1 - n;
        const std::size_t size = part.size() < room ? part.size() : room;
        std::memcpy(text + n, part.data(), size);
        n += size;
    };
    if (walk.fd >= 0) put("  ");
    if (function.size() > kMaxNameLength) {
        put(function.substr(0, kMaxNameLength));
        put("...");
    } else {
        put(function);
    }
    if (file != nullptr && line > 0) {
        std::string_view path = file;
        if (path.substr(0, kSourceDir.size()) == kSourceDir) path.remove_prefix(kSourceDir.size());
        char number[12];
        std::size_t at = sizeof(number);
        for (int rest = line; rest > 0 && at > 0; rest /= 10)
            number[--at] = static_cast<char>('0' + rest % 10);
        put(" (");
        put(path);
        put(":");
        put(std::string_view(number + at, sizeof(number) - at));
        put(")");
    }
    text[n++] = '\n';
    if (walk.out != nullptr) {
        walk.out->append(text, n);
    } else {
        [[maybe_unused]] const ssize_t written = ::write(walk.fd, text, n);
    }
}

int OnFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
    Walk& walk = *static_cast<Walk*>(data);
    if (pc == static_cast<std::uintptr_t>(-1)) return 1;
    char* demangled = nullptr;
    const std::string_view name = ReadableName(pc, function, demangled);
    const bool own = IsOwnFrame(name, file);
    const bool last = name == "main";
    if (walk.leading && own) {
        std::free(demangled);
        return 0;
    }
    walk.leading = false;
    Emit(walk, name, file, line);
    std::free(demangled);
    return last || ++walk.frames >= StackTrace::kMaxFrames ? 1 : 0;
}

} // namespace

void StackTrace::Prepare() {
    // The debug information itself is read at the first capture (a tenth of a second and some
    // memory that a run without errors never needs); libbacktrace can do that in a signal handler.
    State();
}

std::string StackTrace::Capture() {
    backtrace_state* state = State();
    std::string out;
    if (state == nullptr) return out;
    Walk walk;
    walk.out = &out;
    backtrace_full(state, 0, OnFrame, IgnoreError, &walk);
    return out;
}

void StackTrace::WriteTo(int fd) {
    if (g_state == nullptr) return;
    Walk walk;
    walk.fd = fd;
    backtrace_full(g_state, 0, OnFrame, IgnoreError, &walk);
}

} // namespace bb
