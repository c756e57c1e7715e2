#pragma once
// GameTest: a fixture for game tests. Each test gets a fresh data folder under the build tree, a
// captured log, and the process-wide state (preferences, the menu's login, the options) as at
// start-up. MakeEngine() makes an engine on the project's assets, with the tween manager game code
// needs or with every standard system; everything of a run (managers, event hub, cameras, screen)
// lives in that engine, so each engine starts clean.

#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/systems/StandardSystems.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/EventHandler.h"
#include "game/options/GameOptions.h"
#include "game/ui/MenuUI.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gametest {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.clear();
        bb::Log::Reset();
        bb::Log::SetStderrEnabled(false);
        bb::Log::SetMainThread();
        m_subscription = bb::Log::Subscribe([this](const bb::LogMessage& m) { log.push_back(m); });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dataDir = fs::path(BUGBOUND_TEST_TMP) / "game" / name;
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        bb::DataFolder::Reset();
        bb::DataFolder::SetOverride(dataDir);
        bb::Preferences::Reset();
        game::MenuUI::ResetLoginForTests();
        game::Options() = {}; // every option as a player who never opened the Options page has it
    }

    void TearDown() override {
        engine.reset();
        bb::Log::Reset();
        bb::DataFolder::Reset();
        bb::Preferences::Reset();
    }

    // Which systems MakeEngine adds: the tween manager alone (tests add the systems they need), or
    // the standard systems of a headless run, less the diagnostics GUI and the synthesized clips
    // (slow to make for every world, and read by no rule of the game).
    enum class Systems { Tweens, Standard };
    // An engine on the project's assets; with `persistent`, its start scene loaded as the game does.
    bb::Engine& MakeEngine(const char* persistent = nullptr, Systems systems = Systems::Tweens) {
        engine = std::make_unique<bb::Engine>();
        if (systems == Systems::Standard) {
            bb::StandardSystemsConfig config;
            config.gui = false;
            config.synthesizeClips = false;
            EXPECT_TRUE(bb::AddStandardSystems(*engine, std::move(config)).ok());
        } else {
            engine->AddSystem(std::make_unique<bb::TweenManager>());
        }
        if (persistent != nullptr) {
            EXPECT_TRUE(engine->LoadPersistentScene(persistent));
        }
        return *engine;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->Step(0.02);
    }

    // The texts logged at `level`, in order.
    std::vector<std::string> Lines(bb::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& m : log) {
            if (m.level == level) out.push_back(m.text);
        }
        return out;
    }
    // How many messages at `level` contain `part`.
    int Count(bb::LogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& m : log) {
            if (m.level == level && m.text.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    // Waits for the file writes asked for so far: the engine makes them off the main thread.
    void FlushWrites() {
        if (engine) engine->files().Flush();
    }
    // The text of `name` in the data folder once every write asked for is made.
    std::string Saved(const std::string& name) {
        FlushWrites();
        return ReadText(dataDir / name);
    }
    // Whether `name` is in the data folder once every write asked for is made.
    bool SavedExists(const std::string& name) {
        FlushWrites();
        return fs::exists(dataDir / name);
    }
    // How many file writes the game has asked for so far (a write of unchanged content is asked
    // for, then skipped by the writer).
    std::uint64_t WritesAsked() const { return engine->files().stats().requested; }
    // The file names in the data folder, sorted, once every write asked for is made.
    std::vector<std::string> DataFiles() {
        FlushWrites();
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dataDir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<bb::Engine> engine;
    std::vector<bb::LogMessage> log;
    fs::path dataDir;

private:
    int m_subscription = 0;
};

} // namespace gametest
