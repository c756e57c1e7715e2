// scenecheck: loads every scene and template under an asset folder without running the game and
// reports each problem with its file, object and field, then checks the rules of SceneRules.h on
// each file that loads. Exit 0 when all load and keep the rules, 1 otherwise.
#include "SceneRules.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Log.h"
#include "shared/EngineTemplates.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = fs::path(BUGBOUND_SOURCE_DIR) / "assets";
    CLI::App cli{"Checks every scene and template file", "scenecheck"};
    cli.add_option("--assets", assets, "Asset folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    bb::Log::SetStderrEnabled(false);
    bb::EngineConfig config;
    config.assetRoot = assets;
    bb::Engine engine(config);
    tools::EngineTemplates templates(engine);
    int problems = 0;
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const fs::path& file : JsonFiles(fs::path(assets) / folder)) {
            ++files;
            bb::StagedObjects staged;
            bb::SceneLoader checked(engine, &templates);
            std::vector<std::string> errors;
            if (const bb::ReadStatus status = checked.LoadFile(file, staged); !status) {
                errors.push_back(status.message());
            } else {
                scenecheck::CheckRoomTriggers(staged, file.string(), errors);
                scenecheck::CheckSavePointPictures(staged, file.string(), errors);
            }
            for (const auto& e : errors)
                std::printf("%s\n", e.c_str());
            problems += static_cast<int>(errors.size());
        }
    }
    std::printf("%d file(s) checked, %d problem(s)\n", files, problems);
    return problems == 0 ? 0 : 1;
}
