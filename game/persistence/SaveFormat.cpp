#include "game/persistence/SaveFormat.h"

#include "game/persistence/SaveJsonReader.h"
#include "game/persistence/SaveJsonWriter.h"
#include "game/persistence/internal/MemberReader.h"

namespace game {

using internal::MemberReader;

// ---- writing ----------------------------------------------------------------------------------

namespace {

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

using Json = SaveJsonReader::Json;

std::shared_ptr<TrapData> ReadTrap(const MemberReader& r) {
    bool status = false;
    if (auto m = r.Member("status")) status = m->Bool();
    return std::make_shared<TrapData>(status);
}

std::shared_ptr<PluginData> ReadPlugin(const MemberReader& r) {
    auto type = PluginType::Active;
    auto status = PluginStatus::None;
    if (auto m = r.Member("type")) type = m->Enum<PluginType>();
    if (auto m = r.Member("status")) status = m->Enum<PluginStatus>();
    return std::make_shared<PluginData>(type, status);
}

std::shared_ptr<AbilityData> ReadAbility(const MemberReader& r) {
    auto type = AbilityType::None;
    auto status = AbilityVoluntaryStatus::Passive;
    if (auto m = r.Member("type")) type = m->Enum<AbilityType>();
    if (auto m = r.Member("status")) status = m->Enum<AbilityVoluntaryStatus>();
    return std::make_shared<AbilityData>(type, status);
}

RecordMap<TrapData> ReadTrapMap(const MemberReader& r) {
    RecordMap<TrapData> map;
    r.ForEachEntry(
        [&](const std::string& key, const MemberReader& value) { map.Put(key, ReadTrap(value.Object())); });
    return map;
}

bb::Vec3 ReadPosition(const MemberReader& r) {
    bb::Vec3 v;
    if (auto m = r.Member("x")) v.x = m->Float();
    if (auto m = r.Member("y")) v.y = m->Float();
    if (auto m = r.Member("z")) v.z = m->Float();
    return v;
}

std::shared_ptr<GameData> ReadGame(const MemberReader& r) {
    auto data = std::make_shared<GameData>();
    if (auto m = r.Member("SaveChapter")) data->SaveChapter = m->Enum<SceneName>();
    if (auto m = r.Member("SaveLevel")) data->SaveLevel = m->String();
    if (auto m = r.Member("PlayerPosition")) data->PlayerPosition = ReadPosition(m->Object());
    if (auto m = r.Member("Traps")) data->Traps = ReadTrapMap(m->Object());
    return data;
}

std::shared_ptr<PlayerData> ReadPlayer(const MemberReader& r) {
    auto data = std::make_shared<PlayerData>();
    if (auto m = r.Member("Dialogues")) {
        auto& list = data->Dialogues.emplace();
        m->Array().ForEachElement([&](const MemberReader& e) { list.push_back(e.Enum<SpeakerGroupKey>()); });
    }
    if (auto m = r.Member("BossDie")) data->BossDie = m->Bool();
    if (auto m = r.Member("BugLogCount")) data->BugLogCount = m->Int();
    if (auto m = r.Member("DieCount")) data->DieCount = m->Int();
    if (auto m = r.Member("EnterLevels")) {
        auto& list = data->EnterLevels.emplace();
        m->Array().ForEachElement([&](const MemberReader& e) { list.push_back(e.String()); });
    }
    if (auto m = r.Member("Traps")) data->Traps = ReadTrapMap(m->Object());
    if (auto m = r.Member("Abilities")) {
        auto& list = data->Abilities.emplace();
        m->Array().ForEachElement([&](const MemberReader& e) { list.push_back(ReadAbility(e.Object())); });
    }
    if (auto m = r.Member("Plugins")) {
        auto& map = data->Plugins.emplace();
        m->Object().ForEachEntry([&](const std::string& key, const MemberReader& value) {
            map.Put(key, ReadPlugin(value.Object()));
        });
    }
    return data;
}

std::shared_ptr<SettingData> ReadSetting(const MemberReader& r) {
    float music = 0;
    float sound = 0;
    if (auto m = r.Member("Music")) music = m->Float();
    if (auto m = r.Member("Sound")) sound = m->Float();
    auto data = std::make_shared<SettingData>(music, sound);
    if (auto m = r.Member("BgmIndex")) data->BgmIndex = m->Int();
    return data;
}

template <class Record>
std::shared_ptr<Record> ReadRoot(std::string_view text, std::string& error,
                                 std::shared_ptr<Record> (*read)(const MemberReader&)) {
    const std::optional<Json> root = SaveJsonReader::Parse(text, error);
    if (!root) return nullptr;
    if (root->is_null()) {
        error = "it holds null instead of a record";
        return nullptr;
    }
    try {
        return read(MemberReader::Root(*root));
    } catch (const internal::WrongMember& wrong) {
        error = wrong.reason;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<GameData> SaveFormat::ReadGameData(std::string_view text, std::string& error) {
    return ReadRoot<GameData>(text, error, &ReadGame);
}

std::shared_ptr<PlayerData> SaveFormat::ReadPlayerData(std::string_view text, std::string& error) {
    return ReadRoot<PlayerData>(text, error, &ReadPlayer);
}

std::shared_ptr<SettingData> SaveFormat::ReadSettingData(std::string_view text, std::string& error) {
    return ReadRoot<SettingData>(text, error, &ReadSetting);
}

} // namespace game
