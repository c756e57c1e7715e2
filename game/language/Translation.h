#pragma once
// Translation: the game's texts in the player's language (Options().language). The Chinese texts
// are the defaults and the keys: every other language has a table, assets/strings/<code>.json,
// mapping each Chinese text to its translation (docs/strings.md). The engine's text widgets ask
// through the hook installed here, so a text set anywhere in Chinese is drawn translated, and a
// change of language shows at the next frame. A text with no entry shows in Chinese, with one
// warning per text (not per frame).

#include "game/language/StringTable.h"
#include "game/options/GameOptions.h"

#include <span>
#include <string>
#include <string_view>

namespace game {

class Translation {
public:
    // The language's code, the name of its table and dialogue folder: "zh" (as written), "en".
    static std::string_view Code(GameLanguage language);
    // The language named by `code` ("zh", "en"); false for another code.
    static bool FromCode(std::string_view code, GameLanguage& language);
    // The languages other than Chinese: each has a table and a dialogue folder.
    static std::span<const GameLanguage> Translated();

    // `chinese` in the current language: its table entry, else `chinese` (with one warning).
    static const std::string& Text(const std::string& chinese);
    // What a text widget draws for `text`: its entry, or nullptr to draw it as written. Only a text
    // with Chinese in it warns when it has none (numbers and key names need no entry).
    static const std::string* ForWidget(const std::string& text);
    // The table of `language` under the current engine's assets; nullptr for Chinese, or when the
    // file cannot be read (an error, logged once).
    static const StringTable* Table(GameLanguage language);

    // Logs `message` as a warning the first time `item` is named; false (and nothing logged) after.
    static bool WarnOnce(const std::string& item, const std::string& message);
    // Forgets the tables read and the warnings given (tests; a table file edited on disk).
    static void Reset();
};

} // namespace game
