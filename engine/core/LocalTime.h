#pragma once
// LocalTime: a moment of the day on the local wall clock, to the millisecond (log timestamps).

#include <string>

namespace bb {

struct LocalTime {
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Now, in the machine's time zone.
    static LocalTime Now();
    // "HH:mm:ss.fff": two digits each, three for the milliseconds.
    std::string ToString() const;
};

} // namespace bb
