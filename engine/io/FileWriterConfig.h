#pragma once
// What a FileWriter is made with (engine/io/FileWriter.h); kept apart so the engine's config can hold
// one without pulling in the writer's thread and queues.

#include "engine/io/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace bb {

// Makes one durable write; called on the writer thread. Tests and benchmarks pass a slow or
// failing one; it must not touch the log.
using WriteFunction = std::function<WriteResult(const std::filesystem::path&, std::string_view)>;

struct FileWriterConfig {
    WriteFunction write;                // empty: WriteFileAtomic
    std::uint64_t reportLagFrames = 30; // frames from a request to the report of its outcome
    bool deterministic = true;          // reports at fixed frames and no request replaced (see FileWriter)
};

} // namespace bb
