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
    if (shown == nullptr && table != nullptr && (warnAlways || ContainsChinese(chinese))) {
        Translation::WarnOnce(std::string(Translation::Code(language)) + ":" + chinese,
                              "Translation: no " + std::string(Translation::Code(language)) + " text for \"" +
                                  chinese + "\" in assets/strings; it shows as written");
    }
    return shown;
}

[[maybe_unused]] const bool kHookInstalled = [] {
    bb::TextTranslator::Set([](const std::string& text) { return Translation::ForWidget(text); });
    return true;
}();

} // namespace

std::string_view Translation::Code(GameLanguage language) {
    return language == GameLanguage::English ? "en" : "zh";
}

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

const std::string& Translation::Text(const std::string& chinese) {
    const std::string* shown = Lookup(chinese, true);
    return shown != nullptr ? *shown : chinese;
}

const std::string* Translation::ForWidget(const std::string& text) {
    return Lookup(text, false);
}

const StringTable* Translation::Table(GameLanguage language) {
    if (language == GameLanguage::Chinese) return nullptr;
    const std::filesystem::path path = AssetRoot() / "strings" / (std::string(Code(language)) + ".json");
    auto [it, added] = TheCache().tables.try_emplace(path);
    if (added) {
        StringTable table;
        if (const bb::ReadStatus status = table.Load(path); status) {
            it->second = std::move(table);
        } else {
            bb::Log::Error("Translation: {}; the texts show in Chinese", status.message());
        }
    }
    return it->second ? &*it->second : nullptr;
}

bool Translation::WarnOnce(const std::string& item, const std::string& message) {
    if (!TheCache().warned.insert(item).second) return false;
    bb::Log::Warning("{}", message);
    return true;
}

void Translation::Reset() {
    TheCache().tables.clear();
    TheCache().warned.clear();
}

} // namespace game
