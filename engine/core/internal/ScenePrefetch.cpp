/*
 * Reads and parses a scene file on another thread from construction on, and hands over the result
 * through a future.
 */
#include "engine/core/internal/ScenePrefetch.h"

#include "engine/core/SceneLoader.h"

namespace bb::internal {

ScenePrefetch::ScenePrefetch(const std::filesystem::path& file)
    : m_parse(std::async(std::launch::async, [file] {
          Parsed parsed;
          parsed.status = SceneLoader::ReadFile(file, parsed.document);
          return parsed;
      })) {}

ScenePrefetch::~ScenePrefetch() {
    if (m_parse.valid()) m_parse.wait();
}

ReadStatus ScenePrefetch::Take(Json& document) {
    // This leaves the future invalid, so the destructor then skips its wait.
    Parsed parsed = m_parse.get();
    document = std::move(parsed.document);
    return parsed.status;
}

} // namespace bb::internal
