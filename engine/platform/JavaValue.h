#pragma once
// Values that cross the Java bridge: null, booleans, numbers, strings and object handles. A Java
// failure (a missing class, method or field, an exception thrown in Java) reaches the caller as a
// JavaError carrying the Java exception's text.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace bb {

// A handle on a Java object the host gave out; `id` 0 is null.
struct JavaObject {
    std::uint64_t id = 0;
    std::string className;
    bool operator==(const JavaObject&) const = default;
};

using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, JavaObject>;

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bb
