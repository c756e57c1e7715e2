/*
 * Builds the text piece by piece in m_out, with m_counts as the stack of open containers. Every
 * value goes through BeforeValue, which settles commas and line breaks, and AfterValue, which ends
 * the text after the outermost value. In an object each value needs a Key call before it, and each
 * Begin needs its matching End.
 */
#include "game/persistence/SaveJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

void SaveJsonWriter::NewLine() {
    // The comma is written before the next item, not after the last, so no trailing comma can
    // arise. For the 5 in {"a": [5]} two containers are open, which indents it by four spaces.
    m_out += m_counts.back() == 0 ? "\n" : ",\n";
    ++m_counts.back();
    m_out.append(2 * m_counts.size(), ' ');
}

void SaveJsonWriter::BeforeValue() {
    // After a key the value stays on the key's line, and Key has already counted the member.
    if (m_keyWritten) {
        m_keyWritten = false;
        return;
    }
    if (!m_counts.empty()) NewLine(); // an array element
}

void SaveJsonWriter::AfterValue() {
    if (m_counts.empty()) m_out += '\n';
}

void SaveJsonWriter::Open(char bracket) {
    BeforeValue();
    m_out += bracket;
    m_counts.push_back(0);
}

void SaveJsonWriter::Close(char bracket) {
    const int count = m_counts.back();
    // Removed before indenting, so the bracket lines up with the line that opened the container.
    // An empty container gets no line break and stays [] or {}.
    m_counts.pop_back();
    if (count > 0) {
        m_out += '\n';
        m_out.append(2 * m_counts.size(), ' ');
    }
    m_out += bracket;
    AfterValue();
}

void SaveJsonWriter::BeginObject() {
    Open('{');
}
void SaveJsonWriter::EndObject() {
    Close('}');
}
void SaveJsonWriter::BeginArray() {
    Open('[');
}
void SaveJsonWriter::EndArray() {
    Close(']');
}

void SaveJsonWriter::Key(std::string_view name) {
    if (m_counts.empty()) return; // a member needs an open object
    NewLine();
    AppendQuoted(name);
    m_out += ": ";
    m_keyWritten = true;
}

void SaveJsonWriter::Bool(bool value) {
    BeforeValue();
    m_out += value ? "true" : "false";
    AfterValue();
}

void SaveJsonWriter::Int(std::int64_t value) {
    BeforeValue();
    m_out += std::to_string(value);
    AfterValue();
}

void SaveJsonWriter::Float(float value) {
    // Must come before BeforeValue, since Null calls it itself; a second call would add an extra
    // line in an array.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    AppendFloat(m_out, value);
    AfterValue();
}

void SaveJsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
    AfterValue();
}

void SaveJsonWriter::AppendQuoted(std::string_view value) {
    // Save keys and room names are plain ASCII: copy those as they stand; anything else (escapes,
    // non-ASCII, invalid UTF-8) goes through the library's escaping.
    const bool plain = std::all_of(value.begin(), value.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        m_out +=
            nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    m_out += '"';
    m_out += value;
    m_out += '"';
}

void SaveJsonWriter::Null() {
    BeforeValue();
    m_out += "null";
    AfterValue();
}

std::string SaveJsonWriter::Take() {
    std::string out = std::move(m_out);
    // A moved-from string has no guaranteed content, so it is cleared explicitly.
    m_out.clear();
    m_counts.clear();
    m_keyWritten = false;
    return out;
}

void SaveJsonWriter::AppendFloat(std::string& out, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // 1 gives "1" and becomes "1.0"; 0.5 and 1e+20 already show they are floats.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

} // namespace game
