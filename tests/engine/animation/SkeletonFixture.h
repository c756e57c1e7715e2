#pragma once
// A scratch asset folder with one small skeleton ("test"), an engine over it, and a log journal.

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/internal/SkeletonCache.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace animtest {

// root at the origin; "arm" one unit right, turned 90 degrees, its ball half a unit along it. "swing" (1 s)
// turns the arm a further 0..90 degrees and fires "start" at 0 and "step" at 0.25 and 0.75. "blink" (1 s)
// closes the body box and hides it at 0.5, fading its colour in steps.
inline const char* kTestSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 90}],
  "slots": [{"name": "body", "bone": "root", "color": "#FFFFFF", "attachment": "box"},
            {"name": "hand", "bone": "arm", "color": "#00FF00", "attachment": "ball"}],
  "skins": {
    "default": {"body": {"box": {"type": "rectangle", "width": 1, "height": 2},
                         "boxClosed": {"type": "roundedRectangle", "width": 1, "height": 1, "radius": 0.2}},
                "hand": {"ball": {"type": "circle", "radius": 0.2, "x": 0.5, "outline": "#FFFFFF80"}}},
    "red": {"body": {"box": {"type": "rectangle", "width": 1, "height": 2, "color": "#FF0000"}}}
  },
  "events": {"start": {}, "step": {"int": 3, "string": "left"}},
  "animations": {
    "swing": {"duration": 1,
              "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
              "events": [{"time": 0.75, "name": "step"}, {"time": 0, "name": "start"}, {"time": 0.25, "name": "step"}]},
    "blink": {"duration": 1,
              "slots": {"body": {"attachment": [{"time": 0, "name": "boxClosed"}, {"time": 0.5, "name": null}],
                                 "color": [{"time": 0, "color": "#808080", "curve": "stepped"},
                                           {"time": 0.5, "color": "#00000000"}]}}}
  }
})";

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::path(BUGBOUND_TEST_TMP) /
               ("anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "skeletons");
        std::filesystem::create_directories(root / "scenes");
        Write("skeletons/test.json", kTestSkeleton);
        bb::internal::SkeletonCache::Clear();
        bb::Log::SetStderrEnabled(false);
        sub = bb::Log::Subscribe([this](const bb::LogMessage& m) {
            if (m.level != bb::LogLevel::Info) logged.push_back(m.text);
        });
    }
    void TearDown() override { bb::Log::Reset(); }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    std::unique_ptr<bb::Engine> MakeEngine() {
        bb::EngineConfig c;
        c.assetRoot = root;
        return std::make_unique<bb::Engine>(c);
    }
    std::shared_ptr<const bb::SkeletonData> TestData() {
        bb::SkeletonLoadResult r = bb::LoadSkeletonFile(root / "skeletons" / "test.json");
        EXPECT_TRUE(r.ok()) << r.status.message();
        return r.data;
    }

    std::filesystem::path root;
    std::vector<std::string> logged; // warnings and errors
    int sub = 0;
};

} // namespace animtest
