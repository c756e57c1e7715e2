/*
 * Starts the real binary headless for a few frames on a data folder that is missing, good or
 * damaged, and judges the start by exit code, log and the save files left behind. Headless fixes
 * the places the checks look in: data and log.txt inside the test's folder. Save files therefore
 * go in before RunProgram, and the log is read after it.
 */
#include "RunBinary.h"

#include <gtest/gtest.h>

using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

std::string Headless(const fs::path& dir, int frames) {
    return "--headless --dt 0.02 --frames " + std::to_string(frames) + " --data-dir " +
           (dir / "data").string() + " --log-file " + (dir / "log.txt").string();
}

// Counts finds that do not overlap, not lines: a line holding the part twice counts as two. The
// part must not be empty, or the search would not move on.
int CountLines(const std::string& log, const std::string& part) {
    int n = 0;
    std::size_t at = 0;
    while ((at = log.find(part, at)) != std::string::npos) {
        ++n;
        at += part.size();
    }
    return n;
}

TEST(GameStartup, AFreshDataFolderReadsNoFilesWritesNoneAndLogsTheLoadLinesInOrder) {
    const auto dir = e2e::TestFolder("startup-fresh");
    const auto r = RunProgram(Headless(dir, 5), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    // One search string for all six lines, so they must be adjacent, in this order and on frame 1.
    EXPECT_NE(
        log.find("1 I Load GameData\n1 I Load GameData Done\n1 I Load PlayerData\n1 I Load PlayerData Done\n"
                 "1 I Load SettingData\n1 I Load SettingData Done\n"),
        std::string::npos)
        << log;
    EXPECT_EQ(CountLines(log, " E "), 0) << log;
    EXPECT_EQ(CountLines(log, " W "), 0) << log;
    EXPECT_FALSE(fs::exists(dir / "data" / "dataGame.sav"));
    EXPECT_FALSE(fs::exists(dir / "data" / "dataPlayer.sav"));
    EXPECT_FALSE(fs::exists(dir / "data" / "dataSetting.sav"));
}

TEST(GameStartup, GoodSaveFilesAreReadAndLeftAsTheyWere) {
    const auto dir = e2e::TestFolder("startup-good");
    fs::create_directories(dir / "data");
    const std::string setting = "{\n  \"Music\": 0.25,\n  \"Sound\": 0.75,\n  \"BgmIndex\": 4\n}\n";
    WriteText(dir / "data" / "dataSetting.sav", setting);
    const auto r = RunProgram(Headless(dir, 5), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Compared as text: a rewrite with equal values but other spacing fails too.
    EXPECT_EQ(ReadFile(dir / "data" / "dataSetting.sav"), setting);
    EXPECT_EQ(CountLines(ReadFile(dir / "log.txt"), " E "), 0);
}

TEST(GameStartup, DamagedSaveFilesOfEveryKindAreKeptAsideAndTheGameRunsOn) {
    const auto dir = e2e::TestFolder("startup-damaged");
    const fs::path data = dir / "data";
    fs::create_directories(data);
    // No text at all, valid JSON that is not an object, and an object cut off inside a key.
    const std::pair<const char*, std::string> files[] = {
        {"dataGame.sav", ""},
        {"dataPlayer.sav", "null"},
        {"dataSetting.sav", "{\n  \"Music\": 1.0,\n  \"So"},
    };
    for (const auto& [name, text] : files)
        WriteText(data / name, text);

    const auto r = RunProgram(Headless(dir, 10), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    // One error for each file; reporting one of them twice would make it 4.
    EXPECT_EQ(CountLines(log, " E "), 3) << log;
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        EXPECT_NE(log.find("E Save file " + (data / name).string() + " is damaged"), std::string::npos)
            << log;
        EXPECT_FALSE(fs::exists(data / name));
        ASSERT_TRUE(fs::exists(data / (std::string(name) + ".corrupt-1")));
        EXPECT_EQ(ReadFile(data / (std::string(name) + ".corrupt-1")), text);
    }
    EXPECT_NE(log.find("1 I Load SettingData Done"), std::string::npos) << log;
    EXPECT_NE(log.find("10 I Stopped after 10 frames"), std::string::npos) << log;
}

} // namespace
