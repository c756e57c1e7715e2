#pragma once
// Integer preferences kept as prefs.json in the data folder: one JSON object whose members are
// integers, keys in sorted order, two-space indentation. Every change is handed to the writer set
// by UseWriter (the engine's), or, with none, written at once with WriteFileAtomic. The file is read
// on first use (or by Load). Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace bb {

class FileWriter;

class Preferences {
public:
    // The file's name inside the data folder.
    static constexpr const char* kFileName = "prefs.json";

    // The value stored under `key`, or `defaultValue` if there is none.
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Stores `value` under `key` and writes the file; a failed write logs an error naming the file
    // and the value is still kept for this run.
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    // Removes `key` (if present) and writes the file.
    static void DeleteKey(std::string_view key);
    // Removes every key and writes the file.
    static void DeleteAll();

    // Replaces the values in memory with those of prefs.json in the current data folder. A missing
    // file gives an empty store. A damaged one (not JSON, not an object, a member that is not an int)
    // is renamed with MoveAside, an error naming the file and the reason is logged, and the store
    // starts empty. If the file exists but cannot be read or moved aside, the store starts empty and
    // is not written back this run, so the user's file is never overwritten.
    static void Load();

    // The file in use; empty before the first use or when there is no data folder.
    static std::filesystem::path FilePath();

    // Writes go through `writer` from now on (its failures are its to log); null: written at once.
    // The engine sets its own while it lives.
    static void UseWriter(FileWriter* writer);

    // Tests: forgets every value and the file; the next use loads afresh.
    static void Reset();
};

} // namespace bb
