#pragma once
// SkeletonCache: skeleton assets are parsed once and shared by every instance; a file that
// changed on disk since it was read is read again. Given a folder, it also keeps each skeleton
// there between runs (SkeletonBinary, `<name>.skel`), under the hash of the JSON file's bytes: a
// start-up then reads that back instead of parsing and checking the file, and a file changed in
// any way is parsed again (a damaged cache file too) and its cache file replaced.

#include "engine/animation/SkeletonJson.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace bb {
class FileWriter;
}

namespace bb::internal {

class SkeletonCache {
public:
    // Skeleton `name` from `assetRoot`/skeletons/<name>.json, kept between runs in `keepIn` unless it
    // is empty; new cache files go through `writer` (off the main thread) when one is given.
    // Main thread only.
    static SkeletonLoadResult Get(const std::filesystem::path& assetRoot, const std::string& name,
                                  const std::filesystem::path& keepIn = {}, FileWriter* writer = nullptr);
    // A skeleton asset name is a plain file stem: letters, digits, '_' and '-'.
    static bool ValidName(std::string_view name);
    // A skeleton with no bones, slots or animations, for components whose data failed to load.
    static const std::shared_ptr<const SkeletonData>& Empty();
    static void Clear();
};

} // namespace bb::internal
