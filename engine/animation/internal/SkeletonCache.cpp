#include "engine/animation/internal/SkeletonCache.h"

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

SkeletonLoadResult SkeletonCache::Get(const std::filesystem::path& assetRoot, const std::string& name) {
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
    entry.result = LoadSkeletonFile(file);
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
