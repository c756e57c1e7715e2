#include "engine/io/CacheFolder.h"

#include "engine/io/DataFolder.h"

#include <cstdlib>

namespace bb {

namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

// The data folder's own cache: empty when the data folder cannot be had either.
std::filesystem::path InDataFolder() {
    const std::filesystem::path data = DataFolder::Path();
    return data.empty() ? data : data / "cache";
}

} // namespace

std::filesystem::path CacheFolder::Path() {
    if (DataFolder::IsGiven()) return InDataFolder();
    // XDG says a relative $XDG_CACHE_HOME is to be ignored.
    if (const std::filesystem::path xdg = FromEnvironment("XDG_CACHE_HOME"); xdg.is_absolute())
        return xdg / "bugbound";
    if (const std::filesystem::path home = FromEnvironment("HOME"); home.is_absolute())
        return home / ".cache" / "bugbound";
    return InDataFolder();
}

} // namespace bb
