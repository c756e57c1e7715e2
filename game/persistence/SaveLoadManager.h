#pragma once
// SaveLoadManager: owns the three live records and their files "dataGame.sav", "dataPlayer.sav"
// and "dataSetting.sav" in the data folder. Reads all three on its first frame (then Loaded is
// true), writes one on request, deletes them for a new game, and on every start-game event hands
// the records to the player, the HUD and the audio.
//
// A damaged file (empty, null, not JSON, members of the wrong type) is kept aside as
// "<name>.corrupt-<n>", an error names it and the reason, and a fresh record takes its place. A file
// that exists but cannot be read (or moved aside) is left alone and not written over this run.
// Writes are atomic and durable and made by the engine's file writer off the main thread (reads stay
// on it and see every write asked for); a failed write logs an error naming the file and the game
// goes on.

#include "engine/core/ComponentRegistry.h"
#include "engine/io/ReadStatus.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/SettingData.h"
#include "game/framework/SingletonComponent.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveLoadManager : public SingletonComponent<SaveLoadManager> {
    BB_COMPONENT(SaveLoadManager)
public:
    static constexpr const char* kGameFileName = "dataGame.sav";
    static constexpr const char* kPlayerFileName = "dataPlayer.sav";
    static constexpr const char* kSettingFileName = "dataSetting.sav";

    // The live world record, shared by reference. Fresh records stand in until the first frame.
    GameData& gameData() const { return *m_gameData; }
    // Replaces the live world record (a null one is ignored).
    void SetGameData(std::shared_ptr<GameData> data);
    // The live player record.
    PlayerData& playerData() const { return *m_playerData; }
    // Replaces the live player record (a null one is ignored).
    void SetPlayerData(std::shared_ptr<PlayerData> data);
    // The live settings record.
    SettingData& settingData() const { return *m_settingData; }
    // Replaces the live settings record (a null one is ignored).
    void SetSettingData(std::shared_ptr<SettingData> data);

    // True once the first frame has read the three files; stays true.
    bool Loaded() const { return m_loaded; }

    // The file paths in the current data folder, computed afresh; empty when there is no data folder.
    std::filesystem::path jsonFilePath() const;
    std::filesystem::path jsonPlayerFilePath() const;
    std::filesystem::path jsonSettingFilePath() const;

    // Reads "dataGame.sav": a new record if it is missing or damaged. Does not store the result.
    std::shared_ptr<GameData> Load();
    // Reads "dataPlayer.sav", as Load.
    std::shared_ptr<PlayerData> LoadPlayer();
    // Reads "dataSetting.sav", as Load; a new record has volumes 1.0, 1.0 and BgmIndex 0.
    std::shared_ptr<SettingData> LoadSetting();

    // Writes the live world record to "dataGame.sav".
    void Save();
    // Writes the live player record to "dataPlayer.sav".
    void SavePlayer();
    // Writes the live settings record to "dataSetting.sav".
    void SaveSetting();

    // Deletes the three files (those present) and replaces the live records with new ones;
    // writes nothing.
    void ClearData();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    enum File { kGame, kPlayer, kSetting, kFileCount };

    void OnStartGame();
    std::filesystem::path PathOf(File file) const;
    // The record `file` holds, or a fresh one if it is missing, unreadable or damaged (the last
    // two are logged; a damaged file is moved aside).
    // `read(text, record)` reads the text as SaveFormat's functions do.
    template <class Record, class Read>
    std::shared_ptr<Record> ReadRecord(File file, Read read, std::shared_ptr<Record> (*fresh)());
    void WriteRecord(File file, std::string text);

    std::shared_ptr<GameData> m_gameData = std::make_shared<GameData>();
    std::shared_ptr<PlayerData> m_playerData = std::make_shared<PlayerData>();
    std::shared_ptr<SettingData> m_settingData = std::make_shared<SettingData>(1.0f, 1.0f);
    bool m_loaded = false;
    std::array<bool, kFileCount> m_leaveAlone{}; // a file we could not read: never written over
};

} // namespace game
