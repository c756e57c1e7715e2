#pragma once
// SkeletonCache: skeleton assets are parsed once and shared by every instance; a file that
// changed on disk since it was read is read again.

#include "engine/animation/SkeletonJson.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace bb::internal {

class SkeletonCache {
public:
    // Skeleton `name` from `assetRoot`/skeletons/<name>.json. Main thread only.
    static SkeletonLoadResult Get(const std::filesystem::path& assetRoot, const std::string& name);
    // A skeleton asset name is a plain file stem: letters, digits, '_' and '-'.
    static bool ValidName(std::string_view name);
    // A skeleton with no bones, slots or animations, for components whose data failed to load.
    static const std::shared_ptr<const SkeletonData>& Empty();
    static void Clear();
};

} // namespace bb::internal
