/*
 * Keeps integer settings by key in memory, filled from a JSON file in the data folder and written
 * back whole on a change. The accessors go through Loaded, which runs Load on first use; changes
 * go through Save, which replaces the file. A file that cannot be read, or is damaged and cannot
 * be moved aside, turns writing off, so that defaults do not overwrite it.
 */
#include "engine/io/Preferences.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace bb {

namespace fs = std::filesystem;

namespace {

struct PreferencesState {
    bool loaded = false;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> values;
    fs::path file;
    bool writable = true; // false when the file on disk could not be read or moved aside
    bool dirty = false;   // the last write failed, so memory and file differ
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

PreferencesState& Loaded() {
    PreferencesState& s = State();
    if (!s.loaded) Preferences::Load();
    return s;
}

// Fills `values` from the file's text, or says what is wrong with it (without the file's name: the
// caller's message names it).
ReadStatus Parse(const std::string& text, std::map<std::string, int, std::less<>>& values) {
    nlohmann::json root;
    if (ReadStatus parsed = ParseJson(text, "", root); !parsed) return parsed;
    return ReadJson([&] {
        JsonReader(root, "").ForEachMember(
            [&](const std::string& key, const JsonReader& value) { values[key] = value.Integer<int>(); });
    });
}

void Save(PreferencesState& s) {
    // Set before the early returns, so that a failed or refused save leaves it true; only a
    // finished write clears it.
    s.dirty = true;
    if (s.file.empty()) {
        Log::Error("Cannot write {}: there is no data folder; the change lasts for this run only",
                   Preferences::kFileName);
        return;
    }
    if (!s.writable) {
        Log::Error("Not writing {}: it could not be read earlier and is left as it was", s.file.string());
        return;
    }
    // Starts as an object so that an empty map is written as {} and not as null.
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : s.values)
        root[key] = value;
    // Replaces invalid UTF-8 in a key, where the default handler would throw.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const WriteResult result = WriteFileAtomic(s.file, text);
    if (!result.ok) {
        Log::Error("Cannot save preferences to {}: {}", s.file.string(), result.error);
        return;
    }
    s.dirty = false;
}

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const PreferencesState& s = Loaded();
    const auto it = s.values.find(key);
    return it == s.values.end() ? defaultValue : it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    PreferencesState& s = Loaded();
    const auto it = s.values.find(key);
    // An unchanged value skips the write unless the last save failed: setting 5 over 5 then tries
    // again.
    if (it != s.values.end() && it->second == value && !s.dirty) return;
    if (it != s.values.end()) {
        it->second = value;
    } else {
        s.values.emplace(std::string(key), value);
    }
    Save(s);
}

bool Preferences::HasKey(std::string_view key) {
    const PreferencesState& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    PreferencesState& s = Loaded();
    const auto it = s.values.find(key);
    if (it == s.values.end() && !s.dirty) return;
    if (it != s.values.end()) s.values.erase(it);
    Save(s);
}

void Preferences::DeleteAll() {
    PreferencesState& s = Loaded();
    if (s.values.empty() && !s.dirty) return;
    s.values.clear();
    Save(s);
}

void Preferences::Load() {
    PreferencesState& s = State();
    s = PreferencesState{};
    // Set before anything can fail: a failed load is not repeated at each access, and a log
    // subscriber that reads a preference during the errors below does not start Load again.
    s.loaded = true;
    const fs::path folder = DataFolder::Path();
    if (folder.empty()) return;
    s.file = folder / kFileName;

    std::error_code ec;
    const fs::file_status status = fs::status(s.file, ec);
    // Only a missing file counts as a fresh start; writing stays allowed.
    if (status.type() == fs::file_type::not_found) return;
    std::string readError;
    std::optional<std::string> text;
    if (status.type() != fs::file_type::regular) {
        readError = s.file.string() + " is not a regular file";
    } else {
        text = ReadWholeFile(s.file, &readError);
    }
    if (!text) {
        s.writable = false;
        Log::Error("Cannot read preferences: {}; using defaults and leaving the file alone", readError);
        return;
    }
    const ReadStatus damage = Parse(*text, s.values);
    // True here means that the parse succeeded, despite the variable's name.
    if (damage) return;
    // Parsing may have stored some members before the bad one, so the partial result is dropped.
    s.values.clear();
    std::string moveError;
    const fs::path aside = MoveAside(s.file, &moveError);
    if (aside.empty()) {
        s.writable = false;
        Log::Error("Preferences file {} is damaged ({}) and could not be kept aside ({}); using defaults "
                   "and leaving the file alone",
                   s.file.string(), damage.message(), moveError);
        return;
    }
    Log::Error("Preferences file {} is damaged ({}); kept it as {} and starting with defaults",
               s.file.string(), damage.message(), aside.filename().string());
}

// Does not load by itself, so the path is empty until the first access or Load.
fs::path Preferences::FilePath() {
    return State().file;
}

void Preferences::Reset() {
    State() = PreferencesState{};
}

} // namespace bb
