#include "app/CrashHandler.h"

#include "engine/diagnostics/StackTrace.h"
#include "engine/io/Log.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace app {
namespace {

// Everything the handler touches is made beforehand: it may only call async-signal-safe functions
// (and libbacktrace, which reads tables it already holds). Demangling allocates; the alarm ends a
// handler stuck in a broken allocator.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr unsigned kHandlerSeconds = 10;
constexpr std::size_t kRecentBytes = 32 * 1024; // about the last few hundred log lines

char g_folder[4096] = {};
long g_utcOffset = 0; // seconds east of UTC when installed
alignas(16) char g_altStack[256 * 1024];

// The log's last lines, as a ring written under the log's lock; the handler reads it as it stands.
char g_recent[kRecentBytes];
std::atomic<std::size_t> g_recentEnd{0}; // bytes ever written

void Remember(std::string_view lines) {
    std::size_t end = g_recentEnd.load(std::memory_order_relaxed);
    for (char c : lines)
        g_recent[end++ % kRecentBytes] = c;
    g_recentEnd.store(end, std::memory_order_release);
}

void Put(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Appends `value` with at least `width` digits.
char* Digits(char* out, long value, int width) {
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 24);
    while (n < width && n < 24)
        reversed[n++] = '0';
    while (n > 0)
        *out++ = reversed[--n];
    return out;
}

// "crash-YYYY-MM-DD_HH-MM-SS[-n].log" for `seconds` since the epoch, in local time.
void FileName(char* out, std::time_t seconds, int attempt) {
    const long local = static_cast<long>(seconds) + g_utcOffset;
    long days = local / 86400, rest = local % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char* p = out;
    for (const char* s = "crash-"; *s; ++s)
        *p++ = *s;
    p = Digits(p, year, 4);
    *p++ = '-';
    p = Digits(p, month, 2);
    *p++ = '-';
    p = Digits(p, day, 2);
    *p++ = '_';
    p = Digits(p, rest / 3600, 2);
    *p++ = '-';
    p = Digits(p, rest / 60 % 60, 2);
    *p++ = '-';
    p = Digits(p, rest % 60, 2);
    if (attempt > 0) {
        *p++ = '-';
        p = Digits(p, attempt, 1);
    }
    for (const char* s = ".log"; *s; ++s)
        *p++ = *s;
    *p = '\0';
}

// A new crash file in the folder (never one that exists), or -1; its path goes to `path`.
int OpenCrashFile(char* path, std::size_t size) {
    const std::size_t folder = std::strlen(g_folder);
    if (folder == 0 || folder + 64 > size) return -1;
    const std::time_t now = std::time(nullptr);
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::memcpy(path, g_folder, folder);
        path[folder] = '/';
        FileName(path + folder + 1, now, attempt);
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string_view SignalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGABRT:
        return "SIGABRT (abort)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    }
    return "a fatal signal";
}

void WriteRecentLines(int fd) {
    const std::size_t end = g_recentEnd.load(std::memory_order_acquire);
    std::size_t begin = end > kRecentBytes ? end - kRecentBytes : 0;
    if (begin > 0) { // start at a whole line
        while (begin < end && g_recent[begin % kRecentBytes] != '\n')
            ++begin;
        ++begin;
    }
    char chunk[1024];
    std::size_t n = 0;
    for (std::size_t i = begin; i < end; ++i) {
        chunk[n++] = g_recent[i % kRecentBytes];
        if (n == sizeof(chunk)) {
            Put(fd, {chunk, n});
            n = 0;
        }
    }
    Put(fd, {chunk, n});
}

void OnFatalSignal(int signal, siginfo_t*, void*) {
    ::alarm(kHandlerSeconds);
    char path[4200];
    const int fd = OpenCrashFile(path, sizeof(path));
    if (fd >= 0) {
        char frame[24];
        Put(fd, "Bugbound crashed: ");
        Put(fd, SignalName(signal));
        Put(fd, " at frame ");
        Put(fd,
            {frame, static_cast<std::size_t>(Digits(frame, static_cast<long>(bb::Log::Frame()), 1) - frame)});
        Put(fd, "\n\nLast log lines:\n");
        WriteRecentLines(fd);
        Put(fd, "\nStack:\n");
        bb::StackTrace::WriteTo(fd);
        ::fsync(fd);
        ::close(fd);
        Put(STDERR_FILENO, "bugbound: crashed; see ");
        Put(STDERR_FILENO, path);
        Put(STDERR_FILENO, "\n");
    }
    // SA_RESETHAND has put the default action back: the signal, pending until this returns, ends
    // the process as it would have without us.
    ::raise(signal);
}

[[noreturn]] void OnTerminate() {
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            bb::Log::Exception("Uncaught exception: {}", e.what());
        } catch (...) {
            bb::Log::Exception("Uncaught exception of unknown type");
        }
    } else {
        bb::Log::Exception("std::terminate called");
    }
    std::abort();
}

} // namespace

void CrashHandler::Install(const std::filesystem::path& folder) {
    const std::string text = folder.string();
    if (text.size() < sizeof(g_folder)) std::memcpy(g_folder, text.c_str(), text.size() + 1);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) g_utcOffset = local.tm_gmtoff;
    bb::StackTrace::Prepare();
    bb::Log::SetLineObserver(&Remember);
    std::set_terminate(&OnTerminate);

    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof(g_altStack);
    ::sigaltstack(&stack, nullptr); // a stack overflow still gets its report
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace app
