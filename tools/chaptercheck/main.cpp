// chaptercheck: checks that a chapter can be played through, from its scene data alone, without
// running the game: every room reachable from the start room with the abilities given by then,
// every bug log inside the minimap's bounds and in a reachable room, no save key shared by two
// traps (ChapterChecker.h). Prints one line per finding; exit 0 when there is none, 1 otherwise.
#include "ChapterChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Log.h"
#include "game/level/LevelManager.h"
#include "game/minimap/MiniMapSimpleBound.h"
#include "shared/EngineTemplates.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game's view, which the minimap shares, is 16:9.
constexpr float kViewAspect = 16.0f / 9.0f;

// What the minimap camera sees from home at its widest zoom (MiniMapSimpleBound's base bounds), as
// the persistent scene sets it up; none when the scene has no minimap.
std::optional<chaptercheck::Box> MinimapBounds(const bb::StagedObjects& persistent) {
    for (const auto& o : persistent.objects) {
        const auto* bound = o->GetComponent<game::MiniMapSimpleBound>();
        if (bound == nullptr) continue;
        const float h = bound->cameraOriginalMaxSize, w = h * kViewAspect;
        const bb::Vec3 home = bound->cameraOriginalPos;
        return chaptercheck::Box{home.x - w, home.y - h, home.x + w, home.y + h};
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = fs::path(BUGBOUND_SOURCE_DIR) / "assets";
    std::vector<std::string> chapters;
    std::string start = game::LevelManager::kFirstLevelName;
    CLI::App cli{"Checks that a chapter can be played through", "chaptercheck"};
    cli.add_option("--assets", assets, "Asset folder (its project settings, templates and Persistent scene)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--start", start, "The room a new game starts in");
    cli.add_option("chapters", chapters, "Chapter scene files (default: the asset folder's Chapter1)")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);
    if (chapters.empty()) chapters.push_back((fs::path(assets) / "scenes" / "Chapter1.json").string());

    bb::Log::SetStderrEnabled(false);
    bb::EngineConfig config;
    config.assetRoot = assets;
    bb::Engine engine(config);
    tools::EngineTemplates templates(engine);
    const auto load = [&](const fs::path& file, bb::StagedObjects& staged) {
        bb::SceneLoader loader(engine, &templates);
        const bb::ReadStatus status = loader.LoadFile(file, staged);
        if (!status) std::printf("%s\n", status.message().c_str());
        return static_cast<bool>(status);
    };

    bb::StagedObjects persistent;
    const fs::path persistentFile = fs::path(assets) / "scenes" / "Persistent.json";
    if (!load(persistentFile, persistent)) return 1;
    const std::optional<chaptercheck::Box> bounds = MinimapBounds(persistent);
    if (!bounds) {
        std::printf("%s: no MiniMapSimpleBound: the minimap's bounds are unknown\n", persistentFile.c_str());
        return 1;
    }

    int findings = 0;
    for (const std::string& file : chapters) {
        bb::StagedObjects staged;
        if (!load(file, staged)) {
            ++findings;
            continue;
        }
        for (const std::string& line :
             chaptercheck::ChapterChecker(staged, file, *bounds, start).Findings()) {
            std::printf("%s\n", line.c_str());
            ++findings;
        }
    }
    std::printf("%zu chapter(s) checked, %d finding(s)\n", chapters.size(), findings);
    return findings == 0 ? 0 : 1;
}
