/*
 * Translates Chinese texts through tables that are loaded on demand and cached for the whole
 * process. Text() and the widget hook both go through Lookup, which takes the language from
 * Options(), gets its table from Table() and searches it. Table() reads a file at its first
 * request and remembers the outcome, failure included. A missing entry is reported through
 * WarnOnce, and the caller then shows the original text.
 */
#include "game/language/Translation.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/ui/TextTranslator.h"

#include <map>
#include <optional>
#include <set>

namespace game {
namespace {

struct Cache {
    // By the table file's path: tests and tools may run engines on other asset folders.
    std::map<std::filesystem::path, std::optional<StringTable>> tables;
    std::set<std::string> warned;
    // The last table asked for: widgets ask at every draw, mostly for the same one.
    std::filesystem::path lastRoot;
    GameLanguage lastLanguage = GameLanguage::Chinese;
    const StringTable* lastTable = nullptr;
};

Cache& TheCache() {
    static Cache* cache = new Cache; // the widget hook may run until the program ends
    return *cache;
}

std::filesystem::path AssetRoot() {
    const bb::Engine* engine = bb::Engine::Current();
    return engine != nullptr ? engine->assetRoot() : std::filesystem::path(BUGBOUND_SOURCE_DIR) / "assets";
}

const std::string* Lookup(const std::string& chinese, bool warnAlways) {
    const GameLanguage language = Options().language;
    if (language == GameLanguage::Chinese) return nullptr;
    const StringTable* table = Translation::Table(language);
    const std::string* shown = table != nullptr ? table->Find(chinese) : nullptr;
    // Without a table there is no warning per text, since Table() has already logged the load
    // error. Text() warns for any missing entry; a widget text such as "100" stays silent because
    // it holds no Chinese.
    if (shown == nullptr && table != nullptr && (warnAlways || ContainsChinese(chinese))) {
        Translation::WarnOnce(std::string(Translation::Code(language)) + ":" + chinese,
                              "Translation: no " + std::string(Translation::Code(language)) + " text for \"" +
                                  chinese + "\" in assets/strings; it shows as written");
    }
    return shown;
}

// Initialising this constant installs the hook as a side effect, so no start-up code has to call
// anything.
[[maybe_unused]] const bool kHookInstalled = [] {
    bb::TextTranslator::Set([](const std::string& text) { return Translation::ForWidget(text); });
    return true;
}();

} // namespace

std::string_view Translation::Code(GameLanguage language) {
    return language == GameLanguage::English ? "en" : "zh";
}

// Codes must match exactly, so "EN" is refused; `language` is left untouched when the result is
// false.
bool Translation::FromCode(std::string_view code, GameLanguage& language) {
    if (code == Code(GameLanguage::Chinese)) {
        language = GameLanguage::Chinese;
        return true;
    }
    for (GameLanguage l : Translated()) {
        if (code == Code(l)) {
            language = l;
            return true;
        }
    }
    return false;
}

std::span<const GameLanguage> Translation::Translated() {
    static constexpr GameLanguage kLanguages[] = {GameLanguage::English};
    return kLanguages;
}

// Without an entry the result refers to the argument itself, so it is valid only as long as that
// string lives; a table entry's reference lasts until Reset().
const std::string& Translation::Text(const std::string& chinese) {
    const std::string* shown = Lookup(chinese, true);
    return shown != nullptr ? *shown : chinese;
}

const std::string* Translation::ForWidget(const std::string& text) {
    return Lookup(text, false);
}

const StringTable* Translation::Table(GameLanguage language) {
    if (language == GameLanguage::Chinese) return nullptr;
    Cache& cache = TheCache();
    const bb::Engine* engine = bb::Engine::Current();
    const bool same =
        engine != nullptr && language == cache.lastLanguage && engine->assetRoot() == cache.lastRoot;
    // An empty lastRoot means nothing is remembered yet, as after Reset(), so the shortcut is
    // skipped and the map is searched.
    if (same && !cache.lastRoot.empty()) return cache.lastTable;
    const std::filesystem::path root = AssetRoot();
    const std::filesystem::path path = root / "strings" / (std::string(Code(language)) + ".json");
    auto [it, added] = cache.tables.try_emplace(path);
    // A failed load leaves an empty optional under this path, so later calls neither read the file
    // nor log the error again.
    if (added) {
        StringTable table;
        if (const bb::ReadStatus status = table.Load(path); status) {
            it->second = std::move(table);
        } else {
            bb::Log::Error("Translation: {}; the texts show in Chinese", status.message());
        }
    }
    cache.lastRoot = root;
    cache.lastLanguage = language;
    // The pointer stays valid while other tables are added, because std::map never moves its
    // elements.
    cache.lastTable = it->second ? &*it->second : nullptr;
    return cache.lastTable;
}

bool Translation::WarnOnce(const std::string& item, const std::string& message) {
    if (!TheCache().warned.insert(item).second) return false;
    bb::Log::Warning("{}", message);
    return true;
}

void Translation::Reset() {
    Cache& cache = TheCache();
    cache.tables.clear();
    cache.warned.clear();
    // The remembered table must be forgotten along with the map, or the shortcut in Table() would
    // return a dangling pointer.
    cache.lastRoot.clear();
    cache.lastTable = nullptr;
}

} // namespace game
