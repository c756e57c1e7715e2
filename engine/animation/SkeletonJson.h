#pragma once
// Reading skeleton assets (docs/skeleton-format.md). Bad data is reported with the file and the
// JSON path of the first problem ("player.json: animations.walk.bones.hip.rotate[2].angle: expected
// a number"); nothing is half-loaded.

#include "engine/animation/SkeletonData.h"
#include "engine/io/ReadStatus.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bb {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data; // null on a failure
    ReadStatus status;
    bool ok() const { return data != nullptr; }
};

// Builds skeleton `name` from a parsed document; `fileLabel` names the file in messages.
SkeletonLoadResult ParseSkeletonJson(const nlohmann::json& document, const std::string& fileLabel,
                                     const std::string& name);
// Parses `text`, the content of `file`; the asset name is the file's stem.
SkeletonLoadResult ParseSkeletonText(std::string_view text, const std::filesystem::path& file);
// Reads and parses `file`; the asset name is the file's stem.
SkeletonLoadResult LoadSkeletonFile(const std::filesystem::path& file);

} // namespace bb
