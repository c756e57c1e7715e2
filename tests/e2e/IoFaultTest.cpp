// I/O faults: the real binary plays a route that saves, on a data folder whose disk is full, that is
// read-only, that is a file, whose parent is missing, where a save file is a folder, or where one
// file may not be opened. Each time: an error naming the file and the system's reason, the
// previous good files left as they were, and the game playing on. The faults come from a layer
// preloaded into the binary (tests/faults/IoFaults.cpp): the tests run as any user, root included.

#include "RunBinary.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

const char* const kSaveFiles[] = {"dataGame.sav", "dataPlayer.sav", "prefs.json"};

// Continue, then Level2's save point to Level1's and back: two saves of each kind.
std::string ShuttleScript() {
    std::multimap<int, std::string> events = {
        {10, "key_down return"}, {12, "key_up return"}, {130, "key_down left"},  {250, "key_down space"},
        {262, "key_up space"},   {400, "key_up left"},  {430, "key_down right"}, {554, "key_down space"},
        {566, "key_up space"},   {700, "key_up right"}};
    return e2e::PlayScript(std::move(events), 720);
}

struct Scenario {
    const char* name;
    // Prepares the case's folder from a copy of a good data folder in `data`; returns the value of
    // --data-dir.
    std::function<fs::path(const fs::path& data)> prepare;
    const char* fault;     // BUGBOUND_FAULT, or empty
    const char* faultPath; // BUGBOUND_FAULT_PATH in the data folder ("" for the folder), or ".ending"
    std::vector<std::string> errors; // each must be in one logged error line
    std::vector<std::string> kept;   // files that must be byte for byte as before
};

class IoFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        good = e2e::TestFolder("io-faults-good-" + std::to_string(::getpid()));
        const auto r = e2e::PlayAGameInProgress(good, 440);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const char* f : kSaveFiles)
            ASSERT_TRUE(fs::exists(good / "data" / f)) << f;
    }
    static void TearDownTestSuite() { fs::remove_all(good); }
    static inline fs::path good;
};

std::vector<std::string> Errors(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = log.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = log.substr(at, end - at);
        if (line.find(" E ") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

bool AnyHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(IoFaults, EachFaultIsReportedWithItsFileAndReasonAndThePreviousSavesStayWhole) {
    const auto copyGood = [](const fs::path& data) {
        fs::copy(good / "data", data, fs::copy_options::recursive);
        return data;
    };
    const Scenario scenarios[] = {
        {"disk full",
         copyGood,
         "enospc",
         "dataGame.sav",
         {"Cannot save", "dataGame.sav", "No space left on device"},
         {"dataGame.sav"}},
        {"disk full for every file",
         copyGood,
         "enospc",
         ".sav",
         {"Cannot save", "dataPlayer.sav", "No space left on device"},
         {"dataGame.sav", "dataPlayer.sav"}},
        {"read-only data folder",
         copyGood,
         "erofs",
         "",
         {"Cannot save", "dataGame.sav", "Read-only file system"},
         {"dataGame.sav", "dataPlayer.sav"}},
        {"permission denied on one file",
         copyGood,
         "eacces",
         "dataPlayer.sav",
         {"Cannot read save file", "dataPlayer.sav", "Permission denied"},
         {"dataPlayer.sav"}},
        {"data folder that is a file",
         [](const fs::path& data) {
             WriteText(data, "not a folder");
             return data;
         },
         "",
         "",
         {"data folder", "Not a directory"},
         {}},
        {"a save file that is a folder",
         [&](const fs::path& data) {
             copyGood(data);
             fs::remove(data / "dataGame.sav");
             fs::create_directory(data / "dataGame.sav");
             return data;
         },
         "",
         "",
         {"dataGame.sav", "not a regular file"},
         {"dataPlayer.sav"}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        std::string folderName = s.name;
        std::replace(folderName.begin(), folderName.end(), ' ', '-');
        const fs::path dir = e2e::TestFolder("io-faults-" + folderName);
        const fs::path data = s.prepare(dir / "data");
        std::map<std::string, std::string> before;
        for (const std::string& f : s.kept)
            before[f] = ReadFile(data / f);
        WriteText(dir / "input.txt", ShuttleScript());
        std::string env =
            "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" + std::string(BUGBOUND_IOFAULTS);
        // A fault path starting with '.' is a file ending; otherwise a path in the data folder.
        const std::string faultPath = s.faultPath[0] == '.' ? s.faultPath : (data / s.faultPath).string();
        if (*s.fault) env += " BUGBOUND_FAULT=" + std::string(s.fault) + " BUGBOUND_FAULT_PATH=" + faultPath;
        const auto r =
            RunProgram("--headless --dt 0.0166667 --frames 720 --input " + (dir / "input.txt").string() +
                           " --data-dir " + data.string() + " --log-file " + (dir / "log.txt").string(),
                       dir, env + " " + BUGBOUND_BINARY);
        const std::string log = ReadFile(dir / "log.txt");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(log.find("Start Game"), std::string::npos) << "the game went on\n" << log;
        const std::vector<std::string> errors = Errors(log);
        for (const std::string& part : s.errors)
            EXPECT_TRUE(AnyHas(errors, part)) << "no error names \"" << part << "\"\n" << log;
        for (const auto& [file, text] : before)
            EXPECT_EQ(ReadFile(data / file), text) << file << " was changed";
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

TEST_F(IoFaults, ARecordingALogFileOrAScreenshotCutShortByAFullDiskIsReportedWithTheReason) {
    const fs::path dir = e2e::TestFolder("io-faults-outputs");
    WriteText(dir / "input.txt", ShuttleScript());
    const struct {
        const char* file;
        const char* args; // the output's option, then FILE
        int exitCode;
        const char* message;
    } cases[] = {
        {"rec.txt", "--record", 1, "--record: the recording stopped: cannot write "},
        {"shot.png", "--screenshot", 1, "Screenshot "},
        {"log.txt", "--log-file", 0, "Log file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = dir / c.file;
        const std::string env =
            "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" + std::string(BUGBOUND_IOFAULTS) +
            " BUGBOUND_FAULT=enospc BUGBOUND_FAULT_PATH=" + file.string() + " BUGBOUND_FAULT_AFTER=400 ";
        const auto r =
            RunProgram("--headless --dt 0.0166667 --frames 720 --input " + (dir / "input.txt").string() +
                           " --data-dir " + (dir / "data").string() + " " + c.args + " " + file.string(),
                       dir, env + BUGBOUND_BINARY);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        const std::size_t at = r.err.find(c.message);
        ASSERT_NE(at, std::string::npos) << r.err;
        const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
        EXPECT_NE(line.find(c.file), std::string::npos) << line;
        EXPECT_NE(line.find("No space left on device"), std::string::npos) << line;
    }
}

TEST_F(IoFaults, AMissingParentOfTheDataFolderIsMadeAndTheGameSavesThere) {
    const fs::path dir = e2e::TestFolder("io-faults-missing-parent");
    const fs::path data = dir / "no" / "such" / "data";
    WriteText(dir / "input.txt", ShuttleScript());
    const auto r =
        RunProgram("--headless --dt 0.0166667 --frames 720 --input " + (dir / "input.txt").string() +
                       " --data-dir " + data.string() + " --log-file " + (dir / "log.txt").string(),
                   dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Errors(ReadFile(dir / "log.txt")).empty()) << ReadFile(dir / "log.txt");
    EXPECT_TRUE(fs::exists(data / "prefs.json"));
}

} // namespace
