/*
 * Hands out a different single bit on each call, from 1u to 1u << 31, then aborts.
 */
#include "engine/core/LiveList.h"

#include "engine/io/Log.h"

#include <cstdlib>

namespace bb::internal {

std::uint32_t NextLiveListBit() {
    static int next = 0;
    if (next >= 32) {
        Log::Error("More than 32 live list types: widen Component::m_liveLists");
        std::abort();
    }
    return 1u << next++;
}

} // namespace bb::internal
