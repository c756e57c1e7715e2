/*
 * Checks whole-file writing, reading and setting aside against real files, each test in a
 * temporary folder of its own. Failures are provoked through the file system or a process limit
 * rather than a fake disk, and the reported text is matched against strerror for the expected
 * errno. Several tests compare both the content and the sorted list of names in the folder, so a
 * stray temporary file shows up as well as damaged data.
 */
#include "engine/io/AtomicFile.h"

#include "TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Sorted because directory iteration has no fixed order and the tests compare with literal lists.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, WriteCreatesOrReplacesAndLeavesNoTemporary) {
    TempFolder temp;
    const fs::path file = temp / "save.json";
    // The explicit length keeps the zero byte: without it the string would end after "a".
    const std::string binary("a\0b\n", 4);
    for (const std::string& content : {std::string("first"), binary, std::string()}) {
        const WriteResult result = WriteFileAtomic(file, content);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.error.empty());
        EXPECT_EQ(ReadText(file), content);
        EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"save.json"});
    }
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissions) {
    TempFolder temp;
    const fs::path file = temp / "prefs.json";
    WriteText(file, "old");
    // chmod sets exactly 0640 whatever the umask is; the mask 07777 below drops the file type bits
    // that st_mode also holds.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomic(file, "new").ok);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Permission bits do not stop root, so failures come from the path's shape or from a file size limit.
TEST(AtomicFile, FailedWriteKeepsTheOldStateAndSaysWhy) {
    TempFolder temp;
    WriteText(temp / "plain-file", "x");
    fs::create_directory(temp / "a-folder");
    WriteText(temp / "a-folder" / "inside", "kept");
    struct Case {
        fs::path target;
        int errorNumber;
    };
    // Each target fails for a different reason: its parent does not exist, its parent is a file,
    // or it is itself a folder.
    const Case cases[] = {
        {temp / "missing" / "save.json", ENOENT},
        {temp / "plain-file" / "save.json", ENOTDIR},
        {temp / "a-folder", EISDIR}, // the rename onto a non-empty folder fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        const WriteResult result = WriteFileAtomic(c.target, "new content");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(std::strerror(c.errorNumber)), std::string::npos) << result.error;
    }
    EXPECT_EQ(Names(temp.path()), (std::vector<std::string>{"a-folder", "plain-file"}));
    EXPECT_EQ(Names(temp / "a-folder"), std::vector<std::string>{"inside"});
    EXPECT_EQ(ReadText(temp / "plain-file"), "x");
}

TEST(AtomicFile, WriteCutShortLeavesOldContent) {
    TempFolder temp;
    const fs::path file = temp / "save.json";
    WriteText(file, "old content");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The 4096 bytes cross the 1024-byte limit part way. The limit covers the whole process, so it
    // is put back before the checks, which may write output themselves.
    const WriteResult result = WriteFileAtomic(file, std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(std::strerror(EFBIG)), std::string::npos) << result.error;
    EXPECT_EQ(ReadText(file), "old content");
    EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, ReadWholeFileReturnsBytesOrReason) {
    TempFolder temp;
    const std::string content = std::string("x\0y", 3) + std::string(40000, 'z');
    WriteText(temp / "big", content);
    EXPECT_EQ(ReadWholeFile(temp / "big"), content);

    std::string error;
    EXPECT_FALSE(ReadWholeFile(temp / "absent", &error));
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
    EXPECT_NE(error.find((temp / "absent").string()), std::string::npos) << error;
    EXPECT_FALSE(ReadWholeFile(temp.path(), &error));
    EXPECT_NE(error.find(std::strerror(EISDIR)), std::string::npos) << error;
    EXPECT_FALSE(ReadWholeFile(temp / "absent")); // no error out-parameter is fine too

    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(ReadWholeFile(temp / "fifo"), ""); // no writer: empty, not a hang
}

TEST(AtomicFile, MoveAsideTakesTheSmallestFreeNumber) {
    TempFolder temp;
    const fs::path file = temp / "prefs.json";
    WriteText(temp / "prefs.json.corrupt-2", "older damage");
    // Number 2 is taken from the start, so the three moves get 1, then 3, then 4, as each result
    // stays in place.
    const char* expected[] = {"prefs.json.corrupt-1", "prefs.json.corrupt-3", "prefs.json.corrupt-4"};
    for (const char* name : expected) {
        WriteText(file, name);
        std::string error;
        const fs::path aside = MoveAside(file, &error);
        EXPECT_EQ(aside, temp / name) << error;
        EXPECT_EQ(ReadText(aside), name);
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(ReadText(temp / "prefs.json.corrupt-2"), "older damage");

    // The last move took the file away, so this call finds nothing to move: an empty path and
    // ENOENT.
    std::string error;
    EXPECT_TRUE(MoveAside(file, &error).empty());
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

} // namespace
} // namespace bb
