/*
 * Turns the game, player and setting records into save text and rebuilds them from it. Each Write
 * overload drives one SaveJsonWriter from the root object inward, a Key before each member's
 * value, and takes the finished text at the end. Reading runs through ReadRoot, which parses the
 * text, hands the root object to ReadGame, ReadPlayer or ReadSetting, and gives the caller a
 * record only if all of it could be read. Those readers start from default values and overlay the
 * members that Member finds, so a file with few members still yields a whole record.
 */
#include "game/persistence/SaveFormat.h"

#include "game/persistence/SaveJsonReader.h"
#include "game/persistence/SaveJsonWriter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <utility>

namespace game {

// ---- writing ----------------------------------------------------------------------------------

namespace {

// Shared by the game and player records, which both have a "Traps" member. No map is written as
// null and an empty map as {}, and the two stay apart on reading: null leaves the member as
// constructed, {} gives an empty map. The entries must point to real traps, since they are
// dereferenced here.
void WriteTrapMap(SaveJsonWriter& w, const std::optional<RecordMap<TrapData>>& traps) {
    if (!traps) return w.Null();
    w.BeginObject();
    for (const auto& [key, trap] : traps->entries()) {
        w.Key(key);
        w.BeginObject();
        w.Key("status");
        w.Bool(trap->status);
        w.EndObject();
    }
    w.EndObject();
}

} // namespace

std::string SaveFormat::Write(const GameData& data) {
    SaveJsonWriter w;
    w.BeginObject();
    w.Key("SaveChapter");
    // The number is what the file holds, so renumbering the enumerators would change the meaning
    // of saves already on disk. The same goes for every enumeration written below.
    w.Int(static_cast<std::int32_t>(data.SaveChapter));
    w.Key("SaveLevel");
    if (data.SaveLevel) {
        w.String(*data.SaveLevel);
    } else {
        w.Null();
    }
    w.Key("PlayerPosition");
    w.BeginObject();
    w.Key("x");
    w.Float(data.PlayerPosition.x);
    w.Key("y");
    w.Float(data.PlayerPosition.y);
    w.Key("z");
    w.Float(data.PlayerPosition.z);
    w.EndObject();
    w.Key("Traps");
    WriteTrapMap(w, data.Traps);
    w.EndObject();
    return w.Take();
}

std::string SaveFormat::Write(const PlayerData& data) {
    SaveJsonWriter w;
    w.BeginObject();
    w.Key("Dialogues");
    // An absent list and an empty one are different states: null for the first, [] for the second.
    if (data.Dialogues) {
        w.BeginArray();
        for (SpeakerGroupKey key : *data.Dialogues)
            w.Int(static_cast<std::int32_t>(key));
        w.EndArray();
    } else {
        w.Null();
    }
    w.Key("BossDie");
    w.Bool(data.BossDie);
    w.Key("BugLogCount");
    w.Int(data.BugLogCount);
    w.Key("DieCount");
    w.Int(data.DieCount);
    w.Key("EnterLevels");
    if (data.EnterLevels) {
        w.BeginArray();
        for (const std::string& level : *data.EnterLevels)
            w.String(level);
        w.EndArray();
    } else {
        w.Null();
    }
    w.Key("Traps");
    WriteTrapMap(w, data.Traps);
    w.Key("Abilities");
    if (data.Abilities) {
        w.BeginArray();
        for (const auto& ability : *data.Abilities) {
            w.BeginObject();
            w.Key("type");
            w.Int(static_cast<std::int32_t>(ability->type));
            w.Key("status");
            w.Int(static_cast<std::int32_t>(ability->status));
            w.EndObject();
        }
        w.EndArray();
    } else {
        w.Null();
    }
    w.Key("Plugins");
    if (data.Plugins) {
        w.BeginObject();
        // Entries go out in the map's own order and keep it on reading, because the parsed JSON
        // keeps file order too.
        for (const auto& [key, plugin] : data.Plugins->entries()) {
            w.Key(key);
            w.BeginObject();
            w.Key("type");
            w.Int(static_cast<std::int32_t>(plugin->type));
            w.Key("status");
            w.Int(static_cast<std::int32_t>(plugin->status));
            w.EndObject();
        }
        w.EndObject();
    } else {
        w.Null();
    }
    w.EndObject();
    return w.Take();
}

std::string SaveFormat::Write(const SettingData& data) {
    SaveJsonWriter w;
    w.BeginObject();
    w.Key("Music");
    // A volume that is NaN or infinite comes out as null, which ReadSetting then takes for a
    // missing member and reads as 0.
    w.Float(data.Music);
    w.Key("Sound");
    w.Float(data.Sound);
    w.Key("BgmIndex");
    w.Int(data.BgmIndex);
    w.EndObject();
    return w.Take();
}

// ---- reading ----------------------------------------------------------------------------------

namespace {

using Reader = bb::OrderedJsonReader;

// The member `name` matches (exactly, else ignoring letter case), unless it is absent or null.
std::optional<Reader> Member(const Reader& r, std::string_view name) {
    // Folds only A to Z, whatever the locale; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto sameIgnoringCase = [&](std::string_view a) {
        return a.size() == name.size() && std::equal(a.begin(), a.end(), name.begin(),
                                                     [&](char x, char y) { return lower(x) == lower(y); });
    };
    // An exact match wins wherever it stands; without one, the first member that differs only in
    // case is taken. Looking for "Music", {"music": 0.2, "Music": 0.5} gives 0.5, while {"MUSIC":
    // 0.2, "music": 0.5} gives 0.2.
    std::optional<std::string> found;
    for (const auto& [key, value] : r.json().items()) {
        if (key == name) {
            found = key;
            break;
        }
        if (!found && sameIgnoringCase(key)) found = key;
    }
    if (!found) return std::nullopt;
    Reader member = r[*found];
    // Tested after the choice is made, so an exact match that is null counts as absent even if a
    // member in another case has a value.
    if (member.json().is_null()) return std::nullopt;
    return member;
}

// Each member of this object whose value is not null, in file order.
template <class F> void ForEachEntry(const Reader& r, F visit) {
    r.ForEachMember([&](const std::string& key, const Reader& value) {
        if (!value.json().is_null()) visit(key, value);
    });
}

// Each element of this list that is not null, in order.
template <class F> void ForEachElement(const Reader& r, F visit) {
    // Skipped elements leave no gap: [4, null, 7] visits 4 and 7, and the resulting list has two
    // entries.
    r.ForEachElement([&](std::size_t, const Reader& value) {
        if (!value.json().is_null()) visit(value);
    });
}

// An enumeration from its integer value.
template <class E> E Enum(const Reader& r) {
    return static_cast<E>(r.Integer<std::int32_t>());
}

// A trap without a "status" reads as false. A status of another type than boolean is not
// defaulted: it fails the whole file.
std::shared_ptr<TrapData> ReadTrap(const Reader& r) {
    bool status = false;
    if (auto m = Member(r, "status")) status = m->Bool();
    return std::make_shared<TrapData>(status);
}

// Both values are gathered first because the constructor takes them together; a missing type
// counts as Active and a missing status as None.
std::shared_ptr<PluginData> ReadPlugin(const Reader& r) {
    auto type = PluginType::Active;
    auto status = PluginStatus::None;
    if (auto m = Member(r, "type")) type = Enum<PluginType>(*m);
    if (auto m = Member(r, "status")) status = Enum<PluginStatus>(*m);
    return std::make_shared<PluginData>(type, status);
}

// Works as ReadPlugin does, with None and Passive standing in for missing members.
std::shared_ptr<AbilityData> ReadAbility(const Reader& r) {
    auto type = AbilityType::None;
    auto status = AbilityVoluntaryStatus::Passive;
    if (auto m = Member(r, "type")) type = Enum<AbilityType>(*m);
    if (auto m = Member(r, "status")) status = Enum<AbilityVoluntaryStatus>(*m);
    return std::make_shared<AbilityData>(type, status);
}

// A null entry is dropped, key included, but an entry of some other type that is not an object
// fails the file.
RecordMap<TrapData> ReadTrapMap(const Reader& r) {
    RecordMap<TrapData> map;
    ForEachEntry(
        r, [&](const std::string& key, const Reader& value) { map.Put(key, ReadTrap(value.Object())); });
    return map;
}

// A float member; a number beyond the float range is damage (it would read as infinity and be
// written back as null).
float Float(const Reader& r) {
    // Taken as a double so the test sees the number before it is narrowed. The parser leaves a
    // number beyond the float range as a double for this reason: 1e39 arrives here intact, exceeds
    // the float maximum of about 3.4e38 and fails.
    const double value = r.Number<double>();
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    // Fail must not return, as there is no value to give after it; ReadRoot turns it into a failed
    // status.
    r.Fail(fmt::format("{} is beyond the float range", r.json().dump()));
}

// The position, or nothing with the reason added to `rejected` when a coordinate is unusable: it
// would reach physics, which asserts on such values.
std::optional<bb::Vec3> ReadPosition(const Reader& r, std::vector<std::string>& rejected) {
    // A coordinate that is absent or null keeps the value Vec3 is constructed with.
    bb::Vec3 v;
    for (auto [name, slot] : {std::pair{"x", &v.x}, std::pair{"y", &v.y}, std::pair{"z", &v.z}}) {
        const auto m = Member(r, name);
        if (!m) continue;
        const double value = m->Number<double>();
        // The limit itself is allowed: 1000000 passes and 1000001 is rejected. Only the size of a
        // number is forgiven here; a coordinate that is not a number fails the file.
        if (!std::isfinite(value) || std::fabs(value) > SaveFormat::kMaxCoordinate) {
            rejected.push_back(
                fmt::format("{}: {} is beyond ±{}", m->path(), m->json().dump(), SaveFormat::kMaxCoordinate));
            // One unusable coordinate drops the whole position, so the player is never placed at a
            // mix of saved and default coordinates. The loop stops at the first one, so at most
            // one reason is added per position.
            return std::nullopt;
        }
        *slot = static_cast<float>(value);
    }
    return v;
}

std::shared_ptr<GameData> ReadGame(const Reader& r, std::vector<std::string>& rejected) {
    auto data = std::make_shared<GameData>();
    if (auto m = Member(r, "SaveChapter")) data->SaveChapter = Enum<SceneName>(*m);
    if (auto m = Member(r, "SaveLevel")) data->SaveLevel = m->String();
    if (auto m = Member(r, "PlayerPosition")) {
        // With no usable position the record keeps the one it was constructed with, and the other
        // members are still read.
        if (auto position = ReadPosition(m->Object(), rejected)) data->PlayerPosition = *position;
    }
    if (auto m = Member(r, "Traps")) data->Traps = ReadTrapMap(m->Object());
    return data;
}

std::shared_ptr<PlayerData> ReadPlayer(const Reader& r) {
    auto data = std::make_shared<PlayerData>();
    if (auto m = Member(r, "Dialogues")) {
        // Created before the elements are visited, so a list that is present but empty, or holds
        // only nulls, reads as an empty list and not as an absent one. The other collections below
        // follow the same rule.
        auto& list = data->Dialogues.emplace();
        ForEachElement(*m, [&](const Reader& e) { list.push_back(Enum<SpeakerGroupKey>(e)); });
    }
    if (auto m = Member(r, "BossDie")) data->BossDie = m->Bool();
    if (auto m = Member(r, "BugLogCount")) data->BugLogCount = m->Integer<std::int32_t>();
    if (auto m = Member(r, "DieCount")) data->DieCount = m->Integer<std::int32_t>();
    if (auto m = Member(r, "EnterLevels")) {
        auto& list = data->EnterLevels.emplace();
        ForEachElement(*m, [&](const Reader& e) { list.push_back(e.String()); });
    }
    if (auto m = Member(r, "Traps")) data->Traps = ReadTrapMap(m->Object());
    if (auto m = Member(r, "Abilities")) {
        auto& list = data->Abilities.emplace();
        ForEachElement(*m, [&](const Reader& e) { list.push_back(ReadAbility(e.Object())); });
    }
    if (auto m = Member(r, "Plugins")) {
        auto& map = data->Plugins.emplace();
        ForEachEntry(*m, [&](const std::string& key, const Reader& value) {
            map.Put(key, ReadPlugin(value.Object()));
        });
    }
    return data;
}

std::shared_ptr<SettingData> ReadSetting(const Reader& r) {
    // The volumes start at 0 here and not at the 1.0 that SaveLoadManager gives a fresh record: a
    // missing file and a file missing "Music" lead to different volumes.
    float music = 0;
    float sound = 0;
    if (auto m = Member(r, "Music")) music = Float(*m);
    if (auto m = Member(r, "Sound")) sound = Float(*m);
    auto data = std::make_shared<SettingData>(music, sound);
    if (auto m = Member(r, "BgmIndex")) data->BgmIndex = m->Integer<std::int32_t>();
    return data;
}

// The common path of the three readers: parse, read into a local record, publish. `read` gets the
// root as a Reader already required to be an object.
template <class Record, class Read>
bb::ReadStatus ReadRoot(std::string_view text, std::shared_ptr<Record>& out, Read read) {
    SaveJsonReader::Json root;
    if (bb::ReadStatus parsed = SaveJsonReader::Parse(text, root); !parsed) return parsed;
    // Filled instead of `out`, so a failure halfway through leaves the caller's record untouched.
    std::shared_ptr<Record> record;
    bb::ReadStatus status;
    try {
        // The file is named by the caller, which knows it.
        status = bb::ReadJson([&] { record = read(Reader(root, "").Object()); });
    } catch (const std::exception& e) {
        // An exception that still gets out of ReadJson becomes a failure too, so callers need only
        // test the status.
        return bb::ReadStatus::Failure(e.what());
    }
    if (status) out = std::move(record);
    return status;
}

} // namespace

bb::ReadStatus SaveFormat::ReadGameData(std::string_view text, std::shared_ptr<GameData>& out) {
    std::vector<std::string> rejected;
    // Drops the reasons only. An unusable position is still left out and the read still succeeds,
    // but the caller is not told.
    return ReadGameData(text, out, rejected);
}

bb::ReadStatus SaveFormat::ReadGameData(std::string_view text, std::shared_ptr<GameData>& out,
                                        std::vector<std::string>& rejected) {
    // Collected apart from the caller's list because a later member can still fail the file, for
    // instance a bad "Traps" after a rejected position; the reasons would then describe a record
    // nobody received. On success they are appended to what `rejected` already holds.
    std::vector<std::string> found;
    const bb::ReadStatus status =
        ReadRoot<GameData>(text, out, [&found](const Reader& r) { return ReadGame(r, found); });
    if (status) rejected.insert(rejected.end(), found.begin(), found.end());
    return status;
}

bb::ReadStatus SaveFormat::ReadPlayerData(std::string_view text, std::shared_ptr<PlayerData>& out) {
    return ReadRoot<PlayerData>(text, out, &ReadPlayer);
}

bb::ReadStatus SaveFormat::ReadSettingData(std::string_view text, std::shared_ptr<SettingData>& out) {
    return ReadRoot<SettingData>(text, out, &ReadSetting);
}

} // namespace game
