#pragma once
// StringTable: one language's texts, read from assets/strings/<code>.json (docs/strings.md). Each
// entry maps a Chinese text, exactly as the game or a scene writes it, to its translation.

#include "engine/io/JsonReader.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

class StringTable {
public:
    // Replaces the entries with those of `json`; on a failure the status names the member and the
    // table is left as it was.
    bb::ReadStatus Read(const bb::JsonReader& json);
    // Reads the file at `path`; a failure names the file.
    bb::ReadStatus Load(const std::filesystem::path& path);

    // The translation of `chinese`, or nullptr when the table has none.
    const std::string* Find(const std::string& chinese) const;
    std::size_t size() const { return m_entries.size(); }

private:
    std::unordered_map<std::string, std::string> m_entries;
};

// Whether `text` holds a Chinese character (or Chinese punctuation): a text the player would read
// untranslated in another language.
bool ContainsChinese(std::string_view text);

} // namespace game
