/*
 * Builds the failed status; a default-constructed ReadStatus already stands for success.
 */
#include "engine/io/ReadStatus.h"

namespace bb {

ReadStatus ReadStatus::Failure(std::string message) {
    ReadStatus status;
    status.m_failed = true;
    status.m_message = std::move(message);
    return status;
}

} // namespace bb
