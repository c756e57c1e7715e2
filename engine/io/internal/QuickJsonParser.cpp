#include "engine/io/internal/QuickJsonParser.h"

#include "engine/io/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace bb::internal {

namespace {

// Integers of up to 18 digits fit both of the library's integer types, so they are read here exactly
// as it reads them; longer ones may overflow into a double, which the library decides.
constexpr int kMaxIntegerDigits = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the well-formed UTF-8 sequence that starts at `at` (Unicode's table 3-7, as the
// library checks it: no overlong forms, surrogates or values past U+10FFFF), or 0.
std::size_t Utf8Length(const char* at, const char* end) {
    const auto byte = [at](std::size_t k) { return static_cast<unsigned char>(at[k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - at) < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    }
    return length;
}

template <class J> class Reader {
public:
    explicit Reader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    bool Document(J& out) {
        SkipSpace();
        if (!Value(out)) return false;
        SkipSpace();
        return m_at == m_end;
    }

private:
    using String = typename J::string_t;
    using Object = typename J::object_t;
    using Array = typename J::array_t;

    void SkipSpace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // The next byte after space, taken if it is `c`.
    bool Take(char c) {
        SkipSpace();
        if (m_at == m_end || *m_at != c) return false;
        ++m_at;
        return true;
    }

    bool Value(J& out) {
        if (m_at == m_end) return false;
        switch (*m_at) {
        case '{':
            return ObjectValue(out);
        case '[':
            return ArrayValue(out);
        case '"':
            out = J(nlohmann::detail::value_t::string);
            return StringText(out.template get_ref<String&>());
        case 't':
            return Literal("true", J(true), out);
        case 'f':
            return Literal("false", J(false), out);
        case 'n':
            return Literal("null", J(nullptr), out);
        default:
            return Number(out);
        }
    }

    bool Literal(std::string_view word, J value, J& out) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::memcmp(m_at, word.data(), word.size()) != 0) {
            return false;
        }
        m_at += word.size();
        out = std::move(value);
        return true;
    }

    bool Enter() { return ++m_depth <= kMaxJsonDepth; }

    bool ObjectValue(J& out) {
        ++m_at;
        if (!Enter()) return false;
        out = J(nlohmann::detail::value_t::object);
        Object& members = out.template get_ref<Object&>();
        if (!Take('}')) {
            do {
                String key;
                J value;
                if (!Take('"') || !StringTextAfterQuote(key) || !Take(':')) return false;
                SkipSpace();
                if (!Value(value)) return false;
                if (!members.emplace(std::move(key), std::move(value)).second) return false;
            } while (Take(','));
            if (!Take('}')) return false;
        }
        --m_depth;
        return true;
    }

    bool ArrayValue(J& out) {
        ++m_at;
        if (!Enter()) return false;
        out = J(nlohmann::detail::value_t::array);
        Array& elements = out.template get_ref<Array&>();
        if (!Take(']')) {
            do {
                SkipSpace();
                if (!Value(elements.emplace_back())) return false;
            } while (Take(','));
            if (!Take(']')) return false;
        }
        --m_depth;
        return true;
    }

    bool StringText(String& out) {
        ++m_at;
        return StringTextAfterQuote(out);
    }

    // The text up to the closing quote, unescaped; control bytes and ill-formed UTF-8 are errors.
    bool StringTextAfterQuote(String& out) {
        const char* run = m_at;
        while (m_at != m_end) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                out.append(run, m_at);
                ++m_at;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                out.append(run, m_at);
                if (++m_at == m_end) return false;
                const char escaped = Unescaped(*m_at++);
                if (escaped == 0) return false;
                out.push_back(escaped);
                run = m_at;
            } else if (c >= 0x80) {
                const std::size_t length = Utf8Length(m_at, m_end);
                if (length == 0) return false;
                m_at += length;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    // The byte an escape stands for, or 0 for \u (left to the library) and for what is no escape.
    static char Unescaped(char c) {
        switch (c) {
        case '"':
        case '\\':
        case '/':
            return c;
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
        }
    }

    bool Digits() {
        if (m_at == m_end || !IsDigit(*m_at)) return false;
        while (m_at != m_end && IsDigit(*m_at))
            ++m_at;
        return true;
    }

    // JSON's number grammar; integers as the library types them (unsigned unless negative).
    bool Number(J& out) {
        const char* start = m_at;
        const bool negative = *m_at == '-';
        if (negative) ++m_at;
        if (m_at == m_end) return false;
        if (*m_at == '0') {
            ++m_at;
        } else if (!Digits()) {
            return false;
        }
        const char* integerEnd = m_at;
        bool fraction = false;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (!Digits()) return false;
            fraction = true;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-')) ++m_at;
            if (!Digits()) return false;
            fraction = true;
        }
        if (fraction) return Float(start, out);
        const char* digits = start + (negative ? 1 : 0);
        if (integerEnd - digits > kMaxIntegerDigits) return false;
        std::uint64_t value = 0;
        for (const char* d = digits; d != integerEnd; ++d)
            value = value * 10 + static_cast<std::uint64_t>(*d - '0');
        if (negative) {
            out = J(static_cast<typename J::number_integer_t>(-static_cast<std::int64_t>(value)));
        } else {
            out = J(static_cast<typename J::number_unsigned_t>(value));
        }
        return true;
    }

    // Correctly rounded, as the C library's strtod the JSON library calls; a value out of range
    // (infinite, or too small to be told from zero) is left to the library.
    bool Float(const char* start, J& out) {
        double value = 0;
        const auto [end, error] = std::from_chars(start, m_at, value);
        if (error != std::errc() || end != m_at) return false;
        out = J(static_cast<typename J::number_float_t>(value));
        return true;
    }

    const char* m_at;
    const char* m_end;
    int m_depth = 0;
};

} // namespace

template <class J> bool QuickJsonParser<J>::Parse(std::string_view text, J& out) {
    J value;
    if (!Reader<J>(text).Document(value)) return false;
    out = std::move(value);
    return true;
}

template class QuickJsonParser<nlohmann::json>;
template class QuickJsonParser<nlohmann::ordered_json>;

} // namespace bb::internal
