/*
 * Reads the system clock once, splits that moment into local time-of-day fields and milliseconds,
 * and formats them.
 */
#include "engine/core/LocalTime.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace bb {

LocalTime LocalTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // Before the epoch the remainder is negative: -250 becomes 750, which keeps the field in
    // 0..999.
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis < 0 ? millis + 1000 : millis)};
}

std::string LocalTime::ToString() const {
    return fmt::format("{:02}:{:02}:{:02}.{:03}", hour, minute, second, millisecond);
}

} // namespace bb
