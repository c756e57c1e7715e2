/*
 * Sets, deletes and reloads integer preferences and compares the resulting prefs.json byte for
 * byte. The store and the data folder are static, so the fixture points the folder at a temporary
 * one and resets the store, and a further Reset stands for a program restart. Changes are written
 * at once, with no separate save call. Failures show up as logged errors, which the fixture
 * collects, while the value in memory stays usable.
 */
#include "engine/io/Preferences.h"

#include "TempFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Collects errors only; messages of other levels are ignored, so a count of errors in a test is
// exact.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(m.text);
        });
        // The store is reset after the folder is redirected, so whatever it loads next comes from
        // the temporary folder.
        DataFolder::Reset();
        DataFolder::SetOverride(temp.path());
        Preferences::Reset();
    }
    void TearDown() override {
        Preferences::Reset();
        DataFolder::Reset();
        // Removes the subscriber, which holds a pointer to this fixture.
        Log::Reset();
    }

    fs::path PrefsFile() const { return temp / "prefs.json"; }

    TempFolder temp;
    std::vector<std::string> errors;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetInt("missing", -3), -3);
    EXPECT_FALSE(fs::exists(PrefsFile())); // reading alone writes nothing

    Preferences::SetInt("volume", 80);
    Preferences::SetInt("level", -5);
    Preferences::SetInt("max", INT_MAX);
    Preferences::SetInt("min", INT_MIN);
    // Replaces the earlier -5, so the key appears once in the file with 4.
    Preferences::SetInt("level", 4);
    EXPECT_EQ(Preferences::FilePath(), PrefsFile());
    // Keys are written in sorted order and not in the order they were set, with two spaces of
    // indentation and a newline at the end.
    EXPECT_EQ(ReadText(PrefsFile()), "{\n"
                                     "  \"level\": 4,\n"
                                     "  \"max\": 2147483647,\n"
                                     "  \"min\": -2147483648,\n"
                                     "  \"volume\": 80\n"
                                     "}\n");

    Preferences::Reset(); // a new run
    EXPECT_TRUE(Preferences::HasKey("volume"));
    EXPECT_EQ(Preferences::GetInt("volume"), 80);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(Preferences::GetInt("max"), INT_MAX);
    EXPECT_EQ(Preferences::GetInt("min"), INT_MIN);

    Preferences::DeleteKey("max");
    Preferences::DeleteKey("min");
    // Deleting a key that does not exist is no error; the check for an empty error list at the end
    // covers this.
    Preferences::DeleteKey("never-set");
    EXPECT_FALSE(Preferences::HasKey("max"));
    EXPECT_EQ(ReadText(PrefsFile()), "{\n  \"level\": 4,\n  \"volume\": 80\n}\n");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_EQ(ReadText(PrefsFile()), "{}\n");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, LoadReadsTheCurrentDataFolder) {
    Preferences::SetInt("here", 1);
    TempFolder other;
    WriteText(other / "prefs.json", R"({"there": 2})");
    DataFolder::SetOverride(other.path());
    Preferences::Load();
    // Load replaces the values in memory and does not merge them with those of the new folder.
    EXPECT_FALSE(Preferences::HasKey("here"));
    EXPECT_EQ(Preferences::GetInt("there"), 2);
    EXPECT_EQ(Preferences::FilePath(), other / "prefs.json");
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    struct Case {
        std::string content;
        std::string reason;
    };
    // The two numbers out of range differ in sign: 3000000000 is above INT_MAX, and -2147483649 is
    // exactly one below INT_MIN. The row with "a" holds one good value beside a bad one, and the
    // good one must not survive.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"volume\": 3", "not valid JSON"},
        {"[1, 2]", "expected an object, found a list"},
        {R"({"volume": 1.5})", "volume: expected an integer, found a number with a fraction"},
        {R"({"volume": "3"})", "volume: expected an integer, found a string"},
        {R"({"volume": null})", "volume: expected an integer, found null"},
        {R"({"a": 1, "volume": 3000000000})", "volume: 3000000000 is beyond the 32-bit range"},
        {R"({"volume": -2147483649})", "volume: -2147483649 is beyond the 32-bit range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // A new folder for each row, so the name ending in corrupt-1 is free each time.
        TempFolder folder;
        DataFolder::SetOverride(folder.path());
        WriteText(folder / "prefs.json", c.content);
        errors.clear();
        Preferences::Load();

        EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
        EXPECT_FALSE(Preferences::HasKey("a"));
        // The damaged file is moved, not copied: its bytes are all under the new name and the old
        // name is gone.
        EXPECT_EQ(ReadText(folder / "prefs.json.corrupt-1"), c.content);
        EXPECT_FALSE(fs::exists(folder / "prefs.json"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((folder / "prefs.json").string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("prefs.json.corrupt-1"), std::string::npos) << errors[0];

        Preferences::SetInt("volume", 9); // a fresh file; the damaged one stays as it was
        EXPECT_EQ(ReadText(folder / "prefs.json"), "{\n  \"volume\": 9\n}\n");
        EXPECT_EQ(ReadText(folder / "prefs.json.corrupt-1"), c.content);
    }
}

TEST_F(PreferencesTest, FailedWriteKeepsValueAndRetriesLater) {
    Preferences::SetInt("kept", 1);
    // The folder disappears after the store has loaded and written once, so the next write fails
    // with ENOENT while both values remain in memory.
    fs::remove_all(temp.path());
    Preferences::SetInt("volume", 5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(PrefsFile().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::strerror(ENOENT)), std::string::npos) << errors[0];
    EXPECT_EQ(Preferences::GetInt("volume"), 5);

    fs::create_directories(temp.path());
    Preferences::SetInt("volume", 5); // unchanged, but the file is behind: written now
    // The late write holds the complete store, including the value set before the folder was lost.
    EXPECT_EQ(ReadText(PrefsFile()), "{\n  \"kept\": 1,\n  \"volume\": 5\n}\n");
}

TEST_F(PreferencesTest, UnreadableFileIsNeverOverwritten) {
    // Root reads any file, so "unreadable" is a folder or a FIFO in place of the file.
    const std::function<void(const fs::path&)> makers[] = {
        [](const fs::path& p) {
            // The file inside makes this a folder with content that must be left in place.
            fs::create_directory(p);
            WriteText(p / "inside", "user data");
        },
        [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
    };
    for (const auto& make : makers) {
        TempFolder folder;
        const fs::path file = folder / "prefs.json";
        make(file);
        // Looks at the type without opening anything, which matters for the FIFO: reading it here
        // would wait for a writer.
        const fs::file_type type = fs::symlink_status(file).type();
        DataFolder::SetOverride(folder.path());
        errors.clear();
        // Nothing ever writes to the FIFO, so a plain blocking open would hang here; that Load
        // returns is part of the check.
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

        Preferences::SetInt("volume", 3);
        EXPECT_EQ(Preferences::GetInt("volume"), 3);
        // The second error comes from SetInt, which refuses to write over the file but keeps the
        // value in memory.
        EXPECT_EQ(errors.size(), 2u);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        // Only a file that was read and found damaged is moved aside; one that could not be read
        // stays where it is.
        EXPECT_FALSE(fs::exists(folder / "prefs.json.corrupt-1"));
    }
}

TEST_F(PreferencesTest, NoDataFolderKeepsValuesInMemory) {
    WriteText(temp / "plain-file", "x");
    // The override names a plain file, so no data folder can be created or used there.
    DataFolder::SetOverride(temp / "plain-file");
    Preferences::SetInt("volume", 3);
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    ASSERT_EQ(errors.size(), 2u); // the folder, then the write
    EXPECT_NE(errors[1].find("prefs.json"), std::string::npos) << errors[1];
    EXPECT_EQ(ReadText(temp / "plain-file"), "x");
}

} // namespace
} // namespace bb
