/*
 * Picks one folder for persistent files, makes sure it exists and remembers the outcome in a
 * single process-wide state. Path() drives it: Choose names a candidate and where it came from,
 * Resolve makes that absolute and creates it, and the result, good or bad, stands until
 * SetOverride or Reset. The state has no lock, so calls must stay on one thread.
 */
#include "engine/io/DataFolder.h"

#include "engine/io/Log.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace bb {

namespace fs = std::filesystem;

namespace {

struct DataFolderState {
    fs::path override;
    bool resolved = false; // Path() has run since the last change, successfully or not
    fs::path folder;
    std::string error;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// Where the folder should be, or nothing with the reason in `error`.
std::optional<fs::path> Choose(const DataFolderState& s, std::string& source, std::string& error) {
    if (!s.override.empty()) {
        source = "--data-dir";
        return s.override;
    }
    if (const char* env = std::getenv(DataFolder::kEnvironmentVariable); env != nullptr && *env != '\0') {
        source = DataFolder::kEnvironmentVariable;
        return fs::path(env);
    }
    source = "the user's pref path";
    char* pref = SDL_GetPrefPath("bugbound", "Bugbound");
    if (pref == nullptr) {
        error = std::string("no per-user data folder: ") + SDL_GetError();
        return std::nullopt;
    }
    fs::path path(pref);
    // SDL hands over ownership of the string, so it is released once the path holds a copy.
    SDL_free(pref);
    return path;
}

bool Resolve(DataFolderState& s) {
    std::string source;
    std::optional<fs::path> chosen = Choose(s, source, s.error);
    if (!chosen) return false;
    std::error_code ec;
    // Fixes a relative choice to the current working folder: `data` chosen in /work becomes
    // /work/data.
    fs::path folder = fs::absolute(*chosen, ec);
    if (ec) {
        s.error = "data folder " + chosen->string() + " (from " + source + "): " + ec.message();
        return false;
    }
    // A trailing separator leaves an empty filename, so /work/data/ becomes /work/data; the root /
    // has no relative part and stays.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    fs::create_directories(folder, ec);
    // Catches a path that exists but is no folder; an error from is_directory itself is kept as
    // the reason.
    if (!ec && !fs::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        s.error =
            "cannot create the data folder " + folder.string() + " (from " + source + "): " + ec.message();
        return false;
    }
    s.folder = std::move(folder);
    return true;
}

} // namespace

void DataFolder::SetOverride(const fs::path& folder) {
    DataFolderState& s = State();
    s.override = folder;
    s.resolved = false;
}

fs::path DataFolder::Path() {
    DataFolderState& s = State();
    if (s.resolved) return s.folder;
    // Set before resolving, so a failure is remembered too and not retried or logged at each call.
    s.resolved = true;
    s.folder.clear();
    s.error.clear();
    if (!Resolve(s)) Log::Error(s.error);
    return s.folder;
}

bool DataFolder::IsGiven() {
    if (!State().override.empty()) return true;
    const char* env = std::getenv(kEnvironmentVariable);
    return env != nullptr && *env != '\0';
}

std::string DataFolder::LastError() {
    return State().error;
}

void DataFolder::Reset() {
    State() = DataFolderState{};
}

} // namespace bb
