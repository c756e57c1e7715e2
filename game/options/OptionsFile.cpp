/*
 * Converts the player's options between JSON text and GameOptions. Read parses the text, then
 * ReadOptions takes the members one at a time, giving a missing one its default and failing on a
 * bad one. Problems inside the bindings become warnings instead, so one odd key name does not cost
 * the player the other options. Write produces the same members in turn, so a new option needs a
 * line in both ReadOptions and Write.
 */
#include "game/options/OptionsFile.h"

#include "engine/input/ControlBindings.h"
#include "engine/io/JsonReader.h"
#include "game/options/GameActions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using bb::JsonReader;

// Read and Write both take the names from here, so what is written is what is recognised later.
constexpr const char* LanguageName(GameLanguage language) {
    return language == GameLanguage::English ? "English" : "Chinese";
}

bool ReadBool(const JsonReader& root, const char* key, bool fallback) {
    return root.Optional(key, fallback, [](const JsonReader& j) { return j.Bool(); });
}

double ReadSeconds(const JsonReader& j) {
    const double seconds = j.Number<double>();
    if (seconds < 0) j.Fail("expected a time of at least 0 seconds");
    return seconds;
}

// A missing member gives an empty map, while a negative time in it fails the whole read.
std::map<std::string, double> ReadTimes(const JsonReader& root, const char* key) {
    std::map<std::string, double> times;
    if (const JsonReader j = root[key]; j.present())
        j.ForEachMember([&](const std::string& name, const JsonReader& t) { times[name] = ReadSeconds(t); });
    return times;
}

// Checks each input by parsing it but keeps its text, the form GameOptions stores. Refused inputs
// are dropped one by one; an action whose list ends up empty still gets an entry, which is
// different from having none.
ActionInputs ReadBindings(const JsonReader& root, std::vector<std::string>& warnings) {
    ActionInputs bindings;
    const JsonReader j = root["bindings"];
    if (!j.present()) return bindings;
    j.ForEachMember([&](const std::string& name, const JsonReader& list) {
        std::vector<std::string> inputs;
        list.ForEachElement([&](std::size_t, const JsonReader& e) {
            const std::string text = e.String();
            bb::ControlInput input;
            std::string error;
            if (bb::ControlInput::Parse(text, input, error)) {
                inputs.push_back(text);
            } else {
                warnings.push_back(fmt::format("{}: {}; ignored", e.Where(), error));
            }
        });
        // The name is checked after its inputs, so an unknown action can leave warnings about its
        // inputs as well as about itself.
        if (GameActions::Find(name) == nullptr) {
            warnings.push_back(fmt::format("{}: no action is called \"{}\"; ignored", list.Where(), name));
            return;
        }
        bindings[name] = std::move(inputs);
    });
    return bindings;
}

GameOptions ReadOptions(const JsonReader& root, std::vector<std::string>& warnings) {
    root.Object();
    GameOptions o;
    // A newer file is read for what this version shares with it.
    if (const JsonReader v = root["version"]; v.present() && v.Integer<int>() < 1)
        v.Fail("expected a version of 1 or more");
    o.gameSpeed = root.Optional("gameSpeed", 1.0f, [](const JsonReader& j) {
        const float speed = j.Number<float>();
        // Both bounds are accepted, and 1.2 fails rather than being pulled to 1. The negated form
        // also turns away NaN, for which both comparisons are false.
        if (!(speed >= 0.5f && speed <= 1.0f)) j.Fail("expected a game speed from 0.5 to 1");
        return speed;
    });
    o.invincible = ReadBool(root, "invincible", false);
    o.infiniteJump = ReadBool(root, "infiniteJump", false);
    o.reducedFlashing = ReadBool(root, "reducedFlashing", false);
    o.showTimer = ReadBool(root, "showTimer", false);
    o.showInputs = ReadBool(root, "showInputs", false);
    o.language = root.Optional("language", GameLanguage::Chinese, [](const JsonReader& j) {
        const std::string name = j.String();
        if (name == LanguageName(GameLanguage::Chinese)) return GameLanguage::Chinese;
        if (name == LanguageName(GameLanguage::English)) return GameLanguage::English;
        j.Fail(fmt::format("unknown language \"{}\" (expected Chinese, English)", name));
    });
    o.bindings = ReadBindings(root, warnings);
    o.runSeconds = root.Optional("runSeconds", 0.0, ReadSeconds);
    o.runSplits = ReadTimes(root, "runSplits");
    o.bestTimes = ReadTimes(root, "bestTimes");
    o.runAssisted = ReadBool(root, "runAssisted", false);
    return o;
}

} // namespace

bb::ReadStatus OptionsFile::Read(const std::string& text, const std::string& file, GameOptions& out,
                                 std::vector<std::string>& warnings) {
    nlohmann::json root;
    if (bb::ReadStatus parsed = bb::ParseJson(text, file, root); !parsed) return parsed;
    GameOptions read;
    std::vector<std::string> found;
    // Options and warnings are gathered in locals and handed over only after the status is good,
    // so a read that fails halfway changes neither `out` nor `warnings`.
    const bb::ReadStatus status = bb::ReadJson([&] { read = ReadOptions(JsonReader(root, file), found); });
    if (!status) return status;
    out = std::move(read);
    warnings.insert(warnings.end(), found.begin(), found.end());
    return status;
}

std::string OptionsFile::Write(const GameOptions& o) {
    // ordered_json keeps members in the order they are added; plain json would sort them by name.
    nlohmann::ordered_json root;
    root["version"] = GameOptions::kVersion;
    // The float is widened to double, so 0.9f is written as 0.8999999761581421; narrowing that on
    // reading gives the same float again.
    root["gameSpeed"] = o.gameSpeed;
    root["invincible"] = o.invincible;
    root["infiniteJump"] = o.infiniteJump;
    root["reducedFlashing"] = o.reducedFlashing;
    root["showTimer"] = o.showTimer;
    root["showInputs"] = o.showInputs;
    root["language"] = LanguageName(o.language);
    // Set before the loop so that an empty map is written as {}; otherwise the member would be
    // absent. The two time maps below do the same.
    root["bindings"] = nlohmann::ordered_json::object();
    for (const auto& [name, inputs] : o.bindings)
        root["bindings"][name] = inputs;
    root["runSeconds"] = o.runSeconds;
    root["runSplits"] = nlohmann::ordered_json::object();
    for (const auto& [name, seconds] : o.runSplits)
        root["runSplits"][name] = seconds;
    root["bestTimes"] = nlohmann::ordered_json::object();
    for (const auto& [name, seconds] : o.bestTimes)
        root["bestTimes"][name] = seconds;
    root["runAssisted"] = o.runAssisted;
    // With the replace handler, invalid UTF-8 in a name is written as the replacement character,
    // where the default handler would throw. Valid non-ASCII text is written unescaped.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace game
