#pragma once
// A scene file read and parsed on a worker from the moment its load is asked for: the load happens
// at the start of the next frame, and that frame then only builds the objects (the menu's first
// frame, a room change). Reading and parsing touch nothing but the file and the document.

#include "engine/core/LoadContext.h"
#include "engine/io/ReadStatus.h"

#include <filesystem>
#include <future>

namespace bb::internal {

class ScenePrefetch {
public:
    explicit ScenePrefetch(const std::filesystem::path& file);
    ~ScenePrefetch();
    ScenePrefetch(const ScenePrefetch&) = delete;
    ScenePrefetch& operator=(const ScenePrefetch&) = delete;

    // The parsed document, waiting for the worker if it is not done; on failure the reason, as
    // reading the file on the spot would have given it. Once only.
    ReadStatus Take(Json& document);

private:
    struct Parsed {
        ReadStatus status;
        Json document;
    };
    std::future<Parsed> m_parse;
};

} // namespace bb::internal
