#pragma once
// Durable whole-file writes and reads, for save files and prefs. No function here throws.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

struct WriteResult {
    bool ok = false;
    std::string error; // why it failed, with the system's reason; empty on success
};

// Replaces `path` with `bytes` so that after a crash the file holds either the old or the new
// content, never a mix or nothing: writes `<name>.<unique>.tmp` beside it, fsyncs it, renames it over
// `path` and fsyncs the folder. On failure the temporary is removed and the old file is untouched,
// except when only the final folder fsync fails: the new content is then in place but may not
// survive a power cut, and the result still says failed. A symbolic link is written through to its
// target; a path that holds anything but a regular file (a folder, a device) fails untouched.
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The largest file ReadWholeFile reads by default: every file of ours is far smaller, and an endless
// one (/dev/zero) must not take all memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// Removes the temporaries WriteFileAtomic left in `folder` when a process was killed during a write
// (`<name>.<pid>-<n>.tmp` whose process is no longer running; never another file). Returns how many.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

// The whole content of `path`, or nothing with the reason in `*error` (if given); a file longer than
// `maxBytes` fails with "<path> is larger than <n> bytes".
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                         std::size_t maxBytes = kMaxReadBytes);

// Renames a damaged `<name>` to `<name>.corrupt-<n>` with the smallest n >= 1 not taken, so that
// nothing is ever deleted. Returns the new path, or an empty path with the reason in `*error`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace bb
