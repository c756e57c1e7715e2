#include "engine/animation/internal/SkeletonCache.h"

#include "engine/animation/internal/SkeletonBinary.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileWriter.h"

#include <map>
#include <system_error>

namespace bb::internal {

namespace {
struct CachedSkeleton {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    SkeletonLoadResult result;
};

std::map<std::string, CachedSkeleton>& Entries() {
    static std::map<std::string, CachedSkeleton> entries;
    return entries;
}

// Keeps `data`, read from JSON whose key is `key`, in `file` for the next runs. A cache that cannot
// be written costs the next start-up a parse, nothing more; a failed write is logged by the writer.
void Keep(const std::filesystem::path& file, const SkeletonData& data, std::uint64_t key,
          FileWriter* writer) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return;
    std::string bytes = SkeletonBinary::Encode(data, key);
    if (writer != nullptr) {
        writer->Write(file, std::move(bytes));
    } else {
        WriteFileAtomic(file, bytes);
    }
}

// The skeleton of `file`, from the cache folder `keepIn` when it holds it for these very bytes.
SkeletonLoadResult Load(const std::filesystem::path& file, const std::string& name,
                        const std::filesystem::path& keepIn, FileWriter* writer) {
    const std::optional<std::string> json = keepIn.empty() ? std::nullopt : ReadWholeFile(file);
    // Without a cache, or a file that cannot be read (the loader names the reason), it is parsed.
    if (!json) return LoadSkeletonFile(file);
    const std::uint64_t key = SkeletonBinary::KeyOf(*json);
    const std::filesystem::path kept = keepIn / (name + ".skel");
    if (const std::optional<std::string> bytes = ReadWholeFile(kept)) {
        if (std::shared_ptr<SkeletonData> data = SkeletonBinary::Decode(*bytes, key)) {
            data->name = name;
            return {std::move(data), {}};
        }
    }
    SkeletonLoadResult result = ParseSkeletonText(*json, file);
    if (result.ok()) Keep(kept, *result.data, key, writer);
    return result;
}
} // namespace

bool SkeletonCache::ValidName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

SkeletonLoadResult SkeletonCache::Get(const std::filesystem::path& assetRoot, const std::string& name,
                                      const std::filesystem::path& keepIn, FileWriter* writer) {
    // The name comes from scene data: it must stay a file inside skeletons/.
    if (!ValidName(name))
        return {nullptr, ReadStatus::Failure("\"" + name +
                                             "\" is not a skeleton name (letters, digits, '_' and '-')")};
    const std::filesystem::path file = assetRoot / "skeletons" / (name + ".json");
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return {nullptr, ReadStatus::Failure(file.string() + ": no such skeleton file")};
    const auto size = std::filesystem::file_size(file, ec);
    CachedSkeleton& entry = Entries()[file.string()];
    if (entry.result.ok() || !entry.result.status.ok()) {
        if (entry.written == written && entry.size == size) return entry.result;
    }
    entry.written = written;
    entry.size = size;
    entry.result = Load(file, name, keepIn, writer);
    return entry.result;
}

const std::shared_ptr<const SkeletonData>& SkeletonCache::Empty() {
    static const std::shared_ptr<const SkeletonData> empty = [] {
        auto data = std::make_shared<SkeletonData>();
        data->name = "(none)";
        return data;
    }();
    return empty;
}

void SkeletonCache::Clear() {
    Entries().clear();
}

} // namespace bb::internal
