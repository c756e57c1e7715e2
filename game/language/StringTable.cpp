/*
 * Loads a translation table from JSON, looks texts up by exact match, and detects Chinese
 * characters in a text. Load parses the file and hands the result to Read, which checks each entry
 * before the table changes.
 */
#include "game/language/StringTable.h"

#include "engine/io/Utf8.h"

namespace game {

bb::ReadStatus StringTable::Read(const bb::JsonReader& json) {
    return bb::ReadJson([&] {
        if (!json.json().is_object()) json.Fail("expected an object with \"strings\"");
        json.OnlyKeys({"strings", "comment"});
        // Entries gather in a local map and replace m_entries only after the last one passes, so a
        // failure part-way keeps the old table whole.
        std::unordered_map<std::string, std::string> entries;
        json.Required("strings").ForEachMember([&](const std::string& chinese, const bb::JsonReader& entry) {
            std::string text = entry.String();
            if (chinese.empty()) entry.Fail("an empty text needs no translation");
            if (text.empty()) entry.Fail("empty translation");
            if (!bb::Utf8::IsValid(chinese) || !bb::Utf8::IsValid(text)) entry.Fail("not valid UTF-8");
            entries.emplace(chinese, std::move(text));
        });
        m_entries = std::move(entries);
    });
}

bb::ReadStatus StringTable::Load(const std::filesystem::path& path) {
    const std::string label = "string table " + path.string();
    nlohmann::json json;
    if (bb::ReadStatus read = bb::ReadJsonFile(path, label, json); !read) return read;
    return Read(bb::JsonReader(json, label));
}

const std::string* StringTable::Find(const std::string& chinese) const {
    const auto it = m_entries.find(chinese);
    return it != m_entries.end() ? &it->second : nullptr;
}

bool ContainsChinese(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const bb::Utf8::CodePoint c = bb::Utf8::Decode(text, at);
        // For example, U+4E2D lies between 0x4E00 and 0x9FFF and ends the search, while a digit
        // such as U+0035 matches no range.
        const char32_t v = c.value;
        // CJK ideographs (with extension A), CJK punctuation, full-width forms.
        if ((v >= 0x4E00 && v <= 0x9FFF) || (v >= 0x3400 && v <= 0x4DBF) || (v >= 0x3000 && v <= 0x303F) ||
            (v >= 0xFF00 && v <= 0xFFEF))
            return true;
        // Steps at least one byte, so a decode that reports length 0 cannot loop forever.
        at += c.length > 0 ? c.length : 1;
    }
    return false;
}

} // namespace game
