#pragma once
// The cache folder: files a run can make again when they are gone (synthesized clips, skeletons). When the
// data folder is given (--data-dir, BUGBOUND_DATA_DIR) it is `<data folder>/cache`, so tests and tools never
// touch the user's folders; otherwise the user's cache folder, `$XDG_CACHE_HOME/bugbound` or
// `~/.cache/bugbound`, and `<data folder>/cache` where neither is known. Not created here: whoever
// stores the first file makes it. Main thread only.

#include <filesystem>

namespace bb {

class CacheFolder {
public:
    // The folder, or an empty path when none can be named.
    static std::filesystem::path Path();
};

} // namespace bb
