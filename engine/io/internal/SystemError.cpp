#include "engine/io/internal/SystemError.h"

#include <cstring>

namespace bb::internal {

std::string ErrnoText(int errorNumber) {
    char buffer[256];
    // std::strerror shares one buffer between threads; the GNU strerror_r returns its own pointer.
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
    return strerror_r(errorNumber, buffer, sizeof buffer);
#else
    if (strerror_r(errorNumber, buffer, sizeof buffer) != 0) return "error " + std::to_string(errorNumber);
    return buffer;
#endif
}

} // namespace bb::internal
