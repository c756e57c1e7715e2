// Skeletons kept between runs: what is read back equals what the file parses to, a cached copy is
// used only for the very bytes it was made from, and anything damaged is ignored and made again.

#include "SkeletonFixture.h"
#include "engine/animation/internal/SkeletonBinary.h"
#include "engine/io/AtomicFile.h"

namespace animtest {
namespace {

using bb::internal::SkeletonBinary;
using bb::internal::SkeletonCache;

// The base fixture deletes and rebuilds the scratch folder before each test, so the cache folder
// starts out absent and the first Get has to parse the JSON.
class SkeletonDiskCache : public SkeletonTest {
protected:
    std::filesystem::path json() const { return root / "skeletons" / "test.json"; }
    std::filesystem::path kept() const { return root / "cache" / "test.skel"; }
    bb::SkeletonLoadResult Get() {
        SkeletonCache::Clear(); // as a new run: only the folder remembers
        return SkeletonCache::Get(root, "test", root / "cache");
    }
    std::string Text(const std::filesystem::path& file) const { return bb::ReadWholeFile(file).value_or(""); }
};

TEST_F(SkeletonDiskCache, WhatIsReadBackEqualsWhatTheFileParsesTo) {
    const std::filesystem::path assets = std::filesystem::path(BUGBOUND_SOURCE_DIR) / "assets" / "skeletons";
    for (const std::filesystem::path& file : {json(), assets / "player.json", assets / "boss.json"}) {
        SCOPED_TRACE(file.string());
        const bb::SkeletonLoadResult parsed = bb::LoadSkeletonFile(file);
        ASSERT_TRUE(parsed.ok()) << parsed.status.message();
        // The key comes from the file's text, and the same key must go into Encode and Decode for
        // the bytes to be accepted.
        const std::uint64_t key = SkeletonBinary::KeyOf(Text(file));
        const std::shared_ptr<bb::SkeletonData> back =
            SkeletonBinary::Decode(SkeletonBinary::Encode(*parsed.data, key), key);
        ASSERT_NE(back, nullptr);
        // Copying the name across first leaves it out of the comparison, so this test says nothing
        // about it. The name that Get returns is checked in the next test but one.
        back->name = parsed.data->name;
        EXPECT_TRUE(*back == *parsed.data);
    }
}

TEST_F(SkeletonDiskCache, DamagedOrForeignBytesDecodeAsNothing) {
    const std::uint64_t key = SkeletonBinary::KeyOf(kTestSkeleton);
    const std::string bytes = SkeletonBinary::Encode(*TestData(), key);
    EXPECT_EQ(SkeletonBinary::Decode(bytes, key ^ 1), nullptr) << "another file's key";
    // Tries each proper prefix, from the empty string up to one byte short of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        ASSERT_EQ(SkeletonBinary::Decode(bytes.substr(0, size), key), nullptr) << "cut at " << size;
    // Adding the character '\0' makes the string one byte longer, whereas adding the literal "\0"
    // would append nothing.
    EXPECT_EQ(SkeletonBinary::Decode(bytes + '\0', key), nullptr) << "a byte too many";
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // Flipping one bit guarantees that the byte differs whatever it held: 0x41 becomes 0x51,
        // for instance.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        ASSERT_EQ(SkeletonBinary::Decode(damaged, key), nullptr) << "byte " << at << " changed";
    }
    // The control: the untouched bytes still decode, so the refusals above come from the damage
    // and not from a bad encoding.
    EXPECT_NE(SkeletonBinary::Decode(bytes, key), nullptr);
}

TEST_F(SkeletonDiskCache, ACachedCopyServesOnlyTheBytesItWasMadeFrom) {
    const bb::SkeletonLoadResult first = Get();
    ASSERT_TRUE(first.ok()) << first.status.message();
    ASSERT_TRUE(std::filesystem::exists(kept())) << "kept after the first parse";
    EXPECT_TRUE(*first.data == *TestData());

    // A cached copy under the file's key is what the next run reads (no parse).
    bb::SkeletonData marked = *first.data;
    // The file gives the arm an x of 1, so a 42 coming back can only have been read from the
    // planted copy.
    marked.bones[1].x = 42;
    ASSERT_TRUE(
        bb::WriteFileAtomic(kept(), SkeletonBinary::Encode(marked, SkeletonBinary::KeyOf(kTestSkeleton))).ok);
    const bb::SkeletonLoadResult cached = Get();
    ASSERT_TRUE(cached.ok());
    EXPECT_EQ(cached.data->bones[1].x, 42);
    EXPECT_EQ(cached.data->name, "test");

    // One digit changed, same size: parsed again, and the copy replaced.
    std::string changed = kTestSkeleton;
    // Both strings are 7 characters long, so the file size stays the same and only the content can
    // tell the two versions apart. The first match is the arm bone's x.
    changed.replace(changed.find("\"x\": 1,"), 7, "\"x\": 3,");
    Write("skeletons/test.json", changed);
    const bb::SkeletonLoadResult fresh = Get();
    ASSERT_TRUE(fresh.ok()) << fresh.status.message();
    EXPECT_EQ(fresh.data->bones[1].x, 3);
    EXPECT_EQ(Get().data->bones[1].x, 3) << "read back from the replaced copy";

    // A damaged copy is ignored and made again.
    Write("cache/test.skel", "not a skeleton");
    const bb::SkeletonLoadResult repaired = Get();
    ASSERT_TRUE(repaired.ok());
    EXPECT_EQ(repaired.data->bones[1].x, 3);
    // The rewritten copy must carry the key of the edited text, since that is what test.json holds
    // by now.
    EXPECT_NE(SkeletonBinary::Decode(Text(kept()), SkeletonBinary::KeyOf(changed)), nullptr);
}

TEST_F(SkeletonDiskCache, ABrokenFileIsReportedAsWithoutACacheAndKeepsNothing) {
    ASSERT_TRUE(Get().ok());
    const std::string before = Text(kept());
    std::string broken = kTestSkeleton;
    // The result is still well-formed JSON, so the failure comes from the check on the value's
    // type and not from the JSON parser.
    broken.replace(broken.find("\"x\": 1"), 6, "\"x\": \"far\"");
    Write("skeletons/test.json", broken);
    const bb::SkeletonLoadResult read = Get();
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.status.message(), bb::LoadSkeletonFile(json()).status.message());
    EXPECT_NE(read.status.message().find("bones[1].x: expected a number"), std::string::npos)
        << read.status.message();
    // A failed parse must leave the earlier copy byte for byte as it was, neither deleted nor
    // overwritten.
    EXPECT_EQ(Text(kept()), before);
}

} // namespace
} // namespace animtest
