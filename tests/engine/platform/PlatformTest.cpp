/*
 * Checks that each platform name parses to its id, that the id once set decides whether the
 * platform counts as a phone, and that an unknown name fails without touching the output.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(Platform, NamesParseAndOnlyPhonesArePhones) {
    const struct {
        const char* name;
        PlatformId id;
        bool phone;
    } cases[] = {{"desktop", PlatformId::Desktop, false},
                 {"android", PlatformId::Android, true},
                 {"iPhone", PlatformId::IPhone, true}};
    for (const auto& c : cases) {
        PlatformId id = PlatformId::Desktop;
        ASSERT_TRUE(Platform::Parse(c.name, id)) << c.name;
        EXPECT_EQ(id, c.id);
        Platform::Set(id);
        EXPECT_EQ(Platform::IsPhone(), c.phone) << c.name;
        EXPECT_EQ(Platform::Name(Platform::Current()), Platform::Name(c.id));
    }
    // The current platform is static state that outlives this test, so Desktop is put back for
    // whatever runs next.
    Platform::Set(PlatformId::Desktop);
    for (const char* bad : {"", "ios", "android ", "windows"}) {
        PlatformId id = PlatformId::Android;
        EXPECT_FALSE(Platform::Parse(bad, id)) << bad;
        EXPECT_EQ(id, PlatformId::Android);
    }
}

} // namespace
} // namespace bb
