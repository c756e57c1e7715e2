/*
 * Keeps the chosen platform in one global and converts between platforms and their names. Parse
 * compares its input with what Name returns, so both directions share one set of spellings.
 */
#include "engine/platform/Platform.h"

#include <cctype>

namespace bb {

namespace {
// A plain variable without a lock, so it must be set before other code depends on it.
PlatformId g_platform = PlatformId::Desktop;

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only `a` is lowered, so `b` must already be lower case: "Android" matches "android", but
        // not the reverse.
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}
} // namespace

PlatformId Platform::Current() {
    return g_platform;
}

void Platform::Set(PlatformId id) {
    g_platform = id;
}

bool Platform::IsPhone() {
    return g_platform != PlatformId::Desktop;
}

// Every build so far is a desktop build; a phone port reports its own platform and is not emulated.
bool Platform::IsEmulatedPhone() {
    return IsPhone();
}

std::string_view Platform::Name(PlatformId id) {
    switch (id) {
    case PlatformId::Android:
        return "android";
    case PlatformId::IPhone:
        return "iphone";
    case PlatformId::Desktop:
        break;
    }
    return "desktop";
}

bool Platform::Parse(std::string_view name, PlatformId& id) {
    for (PlatformId candidate : {PlatformId::Desktop, PlatformId::Android, PlatformId::IPhone}) {
        if (SameLetters(name, Name(candidate))) {
            id = candidate;
            return true;
        }
    }
    // On failure `id` keeps the value the caller gave it.
    return false;
}

} // namespace bb
