#include "game/persistence/SaveJsonReader.h"

#include "engine/io/JsonReader.h"

#include <charconv>
#include <unordered_map>
#include <vector>

namespace game {

namespace {

using Json = SaveJsonReader::Json;

// Builds the value from the parser's events; number_float sees the number's own text.
class Builder {
public:
    explicit Builder(Json& root) : m_root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        float exact = 0;
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, exact);
        if (result.ec == std::errc() && result.ptr == end) return Put(static_cast<double>(exact));
        return Put(value); // beyond the float range: stays as parsed
    }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
    bool key(Json::string_t& name) {
        m_key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/, const Json::exception& e) {
        m_error = bb::JsonSyntaxReason(e);
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    // Stores `value` where the parser is; returns false only on a broken event order.
    Json* Place(Json value) {
        if (m_stack.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json& parent = *m_stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // The object's own lookup is a linear search: members go straight to its list, and the
        // keys seen so far are indexed here, so a file with many members reads in linear time.
        auto& members = static_cast<Json::object_t::Container&>(parent.get_ref<Json::object_t&>());
        auto& seen = m_keys.back();
        if (const auto it = seen.find(m_key); it != seen.end()) {
            members[it->second].second = std::move(value);
            return &members[it->second].second;
        }
        seen.emplace(m_key, members.size());
        members.emplace_back(m_key, std::move(value));
        return &members.back().second;
    }
    bool Put(Json value) { return Place(std::move(value)) != nullptr; }
    bool Open(Json container) {
        m_stack.push_back(Place(std::move(container)));
        m_keys.emplace_back();
        return true;
    }
    bool Close() {
        if (m_stack.empty()) return false;
        m_stack.pop_back();
        m_keys.pop_back();
        return true;
    }

    Json& m_root;
    std::vector<Json*> m_stack; // the open containers, outermost first; only the last one grows
    std::vector<std::unordered_map<std::string, std::size_t>> m_keys; // an open object's key -> place
    std::string m_key;
    std::string m_error;
};

bool OnlyWhiteSpace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

bb::ReadStatus SaveJsonReader::Parse(std::string_view text, Json& out) {
    // We never write a byte-order mark, but an editor may add one to a file changed by hand.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (OnlyWhiteSpace(text)) return bb::ReadStatus::Failure("the file is empty");
    if (const std::string deep = bb::FindTooDeepJson(text); !deep.empty()) {
        return bb::ReadStatus::Failure("not valid JSON (nested deeper than " +
                                       std::to_string(bb::kMaxJsonDepth) + " levels at " + deep + ")");
    }
    // The parser takes a NUL byte for the end of the text; what follows it would go unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return bb::ReadStatus::Failure("not valid JSON (a NUL byte at offset " + std::to_string(nul) + ")");
    }
    Json root;
    Builder builder(root);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        return bb::ReadStatus::Failure(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!ok) {
        return bb::ReadStatus::Failure(
            "not valid JSON (" + (builder.error().empty() ? std::string("unreadable") : builder.error()) +
            ")");
    }
    out = std::move(root);
    return {};
}

} // namespace game
