// What a durable write replaces: a link's target, never the link itself nor anything that is not a
// regular file.

#include "TempFolder.h"
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using bb::test::TempFolder;

// A failed read becomes the text "<unreadable>", so a comparison fails with a visible value
// instead of throwing on an empty optional.
std::string Read(const fs::path& p) {
    return bb::ReadWholeFile(p).value_or("<unreadable>");
}

TEST(AtomicFileTarget, AWriteThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    bb::WriteFileAtomic(folder / "real" / "dataGame.sav", "old\n");
    // The relative target is resolved from the folder holding the link, so it means
    // real/dataGame.sav inside the temporary folder whatever the working directory is.
    fs::create_symlink("real/dataGame.sav", folder / "dataGame.sav");
    fs::create_symlink(folder / "dataGame.sav", folder / "second-link.sav"); // a chain of two
    for (const char* name : {"dataGame.sav", "second-link.sav"}) {
        SCOPED_TRACE(name);
        // The content carries the link's name, so the second pass cannot succeed on bytes left by
        // the first: after second-link.sav the target must read "new from second-link.sav".
        const bb::WriteResult r = bb::WriteFileAtomic(folder / name, std::string("new from ") + name);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(fs::is_symlink(folder / name));
        EXPECT_EQ(Read(folder / "real" / "dataGame.sav"), std::string("new from ") + name);
    }
    // A link to a file not made yet makes the file where the link points.
    fs::create_symlink("real/dataPlayer.sav", folder / "dataPlayer.sav");
    ASSERT_TRUE(bb::WriteFileAtomic(folder / "dataPlayer.sav", "made").ok);
    EXPECT_TRUE(fs::is_symlink(folder / "dataPlayer.sav"));
    EXPECT_EQ(Read(folder / "real" / "dataPlayer.sav"), "made");
}

TEST(AtomicFileTarget, APathHoldingAnythingButARegularFileIsRefusedAndLeftAsItIs) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink("pipe", folder / "link-to-pipe");
    for (const char* name : {"pipe", "folder", "link-to-pipe"}) {
        SCOPED_TRACE(name);
        // For link-to-pipe the refusal has to come from what the link leads to, a pipe, since a
        // link as such is accepted in the test above.
        const bb::WriteResult r = bb::WriteFileAtomic(folder / name, "bytes");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("not a regular file"), std::string::npos) << r.error;
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-pipe"));
    // The three expected entries are pipe, folder and link-to-pipe; a fourth would be a leftover
    // of a refused write.
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++left;
    EXPECT_EQ(left, 3u) << "no temporary file is left behind";
}

} // namespace
