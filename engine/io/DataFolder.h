#pragma once
// The persistent data folder: prefs, save files and anything else that must outlive a run.
//
// Resolution order: the override (set from --data-dir), then the environment variable
// BUGBOUND_DATA_DIR (empty counts as unset), then SDL's per-user pref path for "bugbound"/"Bugbound".
// The override and the variable are taken as plain folder paths: nothing is expanded; a relative
// path is made absolute against the working folder at resolution. Main thread only.

#include <filesystem>
#include <string>

namespace bb {

class DataFolder {
public:
    // The environment variable consulted after the override.
    static constexpr const char* kEnvironmentVariable = "BUGBOUND_DATA_DIR";

    // Uses `folder` from the next Path() on; an empty path removes the override.
    static void SetOverride(const std::filesystem::path& folder);

    // The data folder, created (with its parents) on first use and then remembered. Empty if it could
    // not be resolved or created: the reason is logged once as an error and kept in LastError().
    static std::filesystem::path Path();

    // True when the folder is given (the override or the environment variable), not the user's own.
    static bool IsGiven();

    // Why the last resolution failed; empty after a success.
    static std::string LastError();

    // Tests: forgets the override and the remembered folder; the next Path() resolves afresh.
    static void Reset();
};

} // namespace bb
