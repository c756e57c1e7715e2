/*
 * Checks how the data folder and the cache folder are chosen from an override, environment
 * variables and platform defaults, and what is reported when the data folder cannot be made. The
 * choice hangs on process-wide state, so the fixture resets it around each test, points
 * XDG_DATA_HOME into a temporary folder and collects logged errors. Tables of cases then set an
 * override or a variable, ask for the path and compare; variables changed for one case are put
 * back when its scope ends.
 */
#include "engine/io/DataFolder.h"

#include "TempFolder.h"
#include "engine/io/CacheFolder.h"
#include "engine/io/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteText;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied, as setenv may invalidate the pointer from getenv. An absent value
    // unsets the variable, while an empty string sets it to empty, a difference the tests use.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* m_name;
    std::optional<std::string> m_old;
};

// A prefix test on text: the added slash keeps /tmp/xdg2 from counting as inside /tmp/xdg, and the
// folder itself does not count either.
bool IsInside(const fs::path& path, const fs::path& folder) {
    return path.string().rfind(folder.string() + "/", 0) == 0;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(m.text);
        });
        DataFolder::Reset();
    }
    void TearDown() override {
        DataFolder::Reset();
        Log::Reset();
    }

    // Declared before the ScopedEnv members because xdg is built from its path; members are
    // destroyed in reverse, so the variables are restored before the folder object goes.
    TempFolder temp;
    // The platform folder lives in the test's own folder, never in the real home.
    ScopedEnv xdg{"XDG_DATA_HOME", (temp / "xdg").string()};
    ScopedEnv dataDir{DataFolder::kEnvironmentVariable, std::nullopt};
    std::vector<std::string> errors;
};

TEST_F(DataFolderTest, OverrideThenEnvironmentThenPlatformFolder) {
    // Neither level exists yet, so Path() has to make the parent too.
    const fs::path fromOverride = temp / "override" / "nested";
    const fs::path fromEnv = temp / "env";
    struct Case {
        bool useOverride;
        std::optional<std::string> env;
        std::optional<fs::path> expected; // nothing: the platform folder
    };
    const Case cases[] = {
        {true, fromEnv.string(), fromOverride},
        {false, fromEnv.string(), fromEnv},
        {false, std::nullopt, std::nullopt},
        {false, "", std::nullopt}, // empty counts as unset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env.value_or("<unset>") + (c.useOverride ? " with override" : ""));
        // Without this the override of the first case would still win in the later ones.
        DataFolder::Reset();
        ScopedEnv env(DataFolder::kEnvironmentVariable, c.env);
        if (c.useOverride) DataFolder::SetOverride(fromOverride);
        const fs::path path = DataFolder::Path();
        if (c.expected) {
            EXPECT_EQ(path, *c.expected);
        } else {
            EXPECT_TRUE(IsInside(path, temp / "xdg")) << path;
            EXPECT_EQ(path.filename(), "Bugbound");
        }
        EXPECT_TRUE(fs::is_directory(path)) << path;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DataFolderTest, PathsAreTakenLiterallyAndMadeAbsolute) {
    const fs::path saved = fs::current_path();
    fs::current_path(temp.path());
    // Neither $HOME nor ~ is expanded. Being relative, the value is joined to the working
    // directory, which is process-wide and so restored right after Path().
    ScopedEnv env(DataFolder::kEnvironmentVariable, "$HOME/~data");
    const fs::path path = DataFolder::Path();
    fs::current_path(saved);
    EXPECT_EQ(path, temp / "$HOME" / "~data");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(DataFolderTest, OverrideChangesTheNextPath) {
    ASSERT_TRUE(IsInside(DataFolder::Path(), temp / "xdg"));
    DataFolder::SetOverride(temp / "later");
    EXPECT_EQ(DataFolder::Path(), temp / "later");
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeGivesEmptyPathAndOneError) {
    WriteText(temp / "plain-file", "x");
    const fs::path cases[] = {temp / "plain-file" / "data", temp / "plain-file"};
    for (const fs::path& folder : cases) {
        SCOPED_TRACE(folder.string());
        errors.clear();
        DataFolder::SetOverride(folder);
        EXPECT_TRUE(DataFolder::Path().empty());
        // The second call gives the same empty path without a second log entry, hence one error
        // for two calls.
        EXPECT_TRUE(DataFolder::Path().empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], DataFolder::LastError());
        EXPECT_NE(errors[0].find(folder.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("--data-dir"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::strerror(ENOTDIR)), std::string::npos) << errors[0];
    }
    DataFolder::SetOverride(temp / "fine");
    EXPECT_EQ(DataFolder::Path(), temp / "fine");
    EXPECT_EQ(DataFolder::LastError(), "");
}

TEST_F(DataFolderTest, TheCacheFolderIsInAGivenDataFolderElseTheUsersCacheFolder) {
    const fs::path home = temp / "home";
    struct Case {
        bool useOverride;
        std::optional<std::string> env, xdgCache;
        fs::path expected;
    };
    // A given data folder wins even with XDG_CACHE_HOME set; without one, an unset or relative
    // XDG_CACHE_HOME leads to .cache under HOME.
    const Case cases[] = {
        {true, std::nullopt, (temp / "xdg-cache").string(), temp / "override" / "cache"},
        {false, (temp / "env").string(), (temp / "xdg-cache").string(), temp / "env" / "cache"},
        {false, std::nullopt, (temp / "xdg-cache").string(), temp / "xdg-cache" / "bugbound"},
        {false, std::nullopt, std::nullopt, home / ".cache" / "bugbound"},
        {false, std::nullopt, "relative/cache", home / ".cache" / "bugbound"}, // XDG: ignored
    };
    ScopedEnv homeEnv("HOME", home.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        DataFolder::Reset();
        ScopedEnv env(DataFolder::kEnvironmentVariable, c.env);
        ScopedEnv xdgCache("XDG_CACHE_HOME", c.xdgCache);
        if (c.useOverride) DataFolder::SetOverride(temp / "override");
        EXPECT_EQ(CacheFolder::Path(), c.expected);
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace bb
