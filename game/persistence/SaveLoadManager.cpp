/*
 * Holds the current game, player and setting records and moves them between memory and their
 * files. Start loads all three, OnStartGame hands them to the player, UI and audio managers, and
 * the Save methods write them back through the engine's file writer. Loading always ends with a
 * record: a missing, unreadable or damaged file gives a fresh one. The flags in m_leaveAlone link
 * the two directions, since a file that could neither be read nor kept aside must not be
 * overwritten by a later save.
 */
#include "game/persistence/SaveLoadManager.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Log.h"
#include "game/audio/AudioManager.h"
#include "game/framework/EventHandler.h"
#include "game/persistence/SaveFormat.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIManager.h"

#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

// Indexed by File, so the order here must follow that enumeration: game, player, setting.
constexpr std::array<const char*, 3> kFileNames = {
    SaveLoadManager::kGameFileName, SaveLoadManager::kPlayerFileName, SaveLoadManager::kSettingFileName};

std::shared_ptr<GameData> FreshGame() {
    return std::make_shared<GameData>();
}
std::shared_ptr<PlayerData> FreshPlayer() {
    return std::make_shared<PlayerData>();
}
// With no usable settings file both volumes are 1.0, so a first launch is not silent.
std::shared_ptr<SettingData> FreshSetting() {
    return std::make_shared<SettingData>(1.0f, 1.0f);
}

} // namespace

// ---- records and paths -------------------------------------------------------------------------

void SaveLoadManager::SetGameData(std::shared_ptr<GameData> data) {
    // Null is ignored, because the Save methods and OnStartGame dereference the records without a
    // test.
    if (data) m_gameData = std::move(data);
}

void SaveLoadManager::SetPlayerData(std::shared_ptr<PlayerData> data) {
    if (data) m_playerData = std::move(data);
}

void SaveLoadManager::SetSettingData(std::shared_ptr<SettingData> data) {
    if (data) m_settingData = std::move(data);
}

fs::path SaveLoadManager::PathOf(File file) const {
    const fs::path folder = bb::DataFolder::Path();
    // An empty path means there is no data folder. Callers must test for it before using the path.
    return folder.empty() ? fs::path{} : folder / kFileNames[file];
}

fs::path SaveLoadManager::jsonFilePath() const {
    return PathOf(kGame);
}
fs::path SaveLoadManager::jsonPlayerFilePath() const {
    return PathOf(kPlayer);
}
fs::path SaveLoadManager::jsonSettingFilePath() const {
    return PathOf(kSetting);
}

// ---- lifecycle ---------------------------------------------------------------------------------

void SaveLoadManager::OnEnable() {
    // Without this test a duplicate would answer StartGameEvent as well and set up the managers
    // from its own records.
    if (object().destroyPending()) return; // a duplicate on its way out
    EventHandler::StartGameEvent.Add(this, &SaveLoadManager::OnStartGame);
}

void SaveLoadManager::OnDisable() {
    EventHandler::StartGameEvent.Remove(this, &SaveLoadManager::OnStartGame);
}

void SaveLoadManager::Start() {
    // A duplicate must not load either, since loading can move a damaged file aside.
    if (object().destroyPending()) return;
    bb::Log::Info("Load GameData");
    m_gameData = Load();
    bb::Log::Info("Load GameData Done");
    bb::Log::Info("Load PlayerData");
    m_playerData = LoadPlayer();
    bb::Log::Info("Load PlayerData Done");
    bb::Log::Info("Load SettingData");
    m_settingData = LoadSetting();
    bb::Log::Info("Load SettingData Done");
    // Set last, when all three records are in place.
    m_loaded = true;
}

void SaveLoadManager::OnStartGame() {
    bb::Log::Info("Start Game");
    // Each manager is optional and is skipped if it does not exist. The records are not, so they
    // must be loaded before the event is raised.
    if (PlayerManager* players = PlayerManager::Instance())
        players->InitPlayer(m_gameData->PlayerPosition, *m_playerData);
    if (UIManager* ui = UIManager::Instance()) ui->InitUI(*m_playerData);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicVolumn(m_settingData->Music, false);
        audio->SetSoundVolumn(m_settingData->Sound, false);
        // The saved volumes are applied: the audio manager must not apply them again.
        audio->Load = true;
    }
}

// ---- reading -----------------------------------------------------------------------------------

template <class Record, class Read>
std::shared_ptr<Record> SaveLoadManager::ReadRecord(File file, Read read,
                                                    std::shared_ptr<Record> (*fresh)()) {
    // Every way out returns either the record read or a fresh one. Those that get as far as the
    // file also decide whether later saves may replace it: yes if it is missing, was read or was
    // moved aside, no if its content is still there and could not be used.
    const fs::path path = PathOf(file);
    if (path.empty()) return fresh(); // no data folder: already logged by DataFolder
    engine().files().Flush(path);     // a read sees the newest content asked for

    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before `ec`, because a missing file can set the error code as well and would then be
    // taken for an unreadable one, which blocks saving.
    if (status.type() == fs::file_type::not_found) {
        m_leaveAlone[file] = false;
        return fresh();
    }
    std::string readError;
    std::optional<std::string> text;
    if (ec) {
        readError = "cannot check it: " + ec.message();
    } else if (status.type() != fs::file_type::regular) {
        readError = "it is not a regular file";
    } else {
        text = bb::ReadWholeFile(path, &readError);
    }
    if (!text) {
        // The file may hold a good save that is only out of reach for now, so saving over it with
        // a fresh record would lose the player's progress.
        m_leaveAlone[file] = true;
        bb::Log::Error("Cannot read save file {} ({}); using a fresh record and leaving the file alone",
                       path.string(), readError);
        return fresh();
    }

    std::shared_ptr<Record> record;
    const bb::ReadStatus damage = read(*text, record);
    // Despite its name, `damage` is true when the read succeeded; it carries a reason only
    // otherwise.
    if (damage) {
        m_leaveAlone[file] = false;
        return record;
    }
    std::string moveError;
    // Moving the damaged file away keeps its content for recovery and frees the name, so the next
    // save can write a new file. If the move fails, the original is the only copy and saving stays
    // blocked.
    const fs::path aside = bb::MoveAside(path, &moveError);
    if (aside.empty()) {
        m_leaveAlone[file] = true;
        bb::Log::Error("Save file {} is damaged ({}) and could not be kept aside ({}); using a fresh record "
                       "and leaving the file alone",
                       path.string(), damage.message(), moveError);
        return fresh();
    }
    m_leaveAlone[file] = false;
    bb::Log::Error("Save file {} is damaged ({}); kept it as {} and using a fresh record", path.string(),
                   damage.message(), aside.filename().string());
    return fresh();
}

std::shared_ptr<GameData> SaveLoadManager::Load() {
    std::vector<std::string> rejected;
    std::shared_ptr<GameData> data = ReadRecord(
        kGame,
        [&rejected](std::string_view text, std::shared_ptr<GameData>& out) {
            return SaveFormat::ReadGameData(text, out, rejected);
        },
        &FreshGame);
    // Filled only if the file was read, so the rest of the record is in use and only the position
    // is lost. The file itself stays in place and the next Save replaces it.
    for (const std::string& why : rejected) {
        bb::Log::Error("Save file {}: {}; using no saved position, as for a new game", PathOf(kGame).string(),
                       why);
    }
    return data;
}

std::shared_ptr<PlayerData> SaveLoadManager::LoadPlayer() {
    return ReadRecord(
        kPlayer,
        [](std::string_view text, std::shared_ptr<PlayerData>& out) {
            return SaveFormat::ReadPlayerData(text, out);
        },
        &FreshPlayer);
}

std::shared_ptr<SettingData> SaveLoadManager::LoadSetting() {
    return ReadRecord(
        kSetting,
        [](std::string_view text, std::shared_ptr<SettingData>& out) {
            return SaveFormat::ReadSettingData(text, out);
        },
        &FreshSetting);
}

// ---- writing -----------------------------------------------------------------------------------

void SaveLoadManager::WriteRecord(File file, std::string text) {
    const fs::path path = PathOf(file);
    if (path.empty()) {
        bb::Log::Error("Cannot save {}: there is no data folder", kFileNames[file]);
        return;
    }
    // The block lasts until a later read of this file ends well or ClearData deletes it.
    if (m_leaveAlone[file]) {
        bb::Log::Error("Not saving {}: it could not be read earlier and is left as it was", path.string());
        return;
    }
    engine().files().Write(path, std::move(text)); // its failures reach the log from the writer
}

void SaveLoadManager::Save() {
    // The record becomes text here and now, so changes made to it after this call wait for the
    // next Save.
    WriteRecord(kGame, SaveFormat::Write(*m_gameData));
}

void SaveLoadManager::SavePlayer() {
    WriteRecord(kPlayer, SaveFormat::Write(*m_playerData));
}

void SaveLoadManager::SaveSetting() {
    WriteRecord(kSetting, SaveFormat::Write(*m_settingData));
}

// Deletes the three files and starts over with fresh records. Each file is handled on its own, so
// a failure with one is logged and the others are still deleted.
void SaveLoadManager::ClearData() {
    for (int file = kGame; file < kFileCount; ++file) {
        const fs::path path = PathOf(static_cast<File>(file));
        if (path.empty()) continue;
        engine().files().Forget(path); // no queued write may bring the file back
        std::error_code ec;
        // Looks at the entry itself and not, as ReadRecord does, at what a link points to: a link
        // is removed as a link, even one that leads to a folder.
        const fs::file_status status = fs::symlink_status(path, ec);
        if (status.type() == fs::file_type::not_found) continue;
        if (!ec && fs::is_directory(status)) {
            bb::Log::Error("Cannot delete save file {}: it is a folder", path.string());
            continue;
        }
        if (!ec) fs::remove(path, ec);
        // Catches both a failed status check and a failed removal, as the removal is tried only
        // while `ec` is clear.
        if (ec) {
            bb::Log::Error("Cannot delete save file {}: {}", path.string(), ec.message());
            continue;
        }
        // Reached only once the file is gone, so nothing is left to protect and saving may resume.
        // A file that could not be deleted keeps its flag.
        m_leaveAlone[file] = false;
    }
    // The records in memory are reset even if a file could not be deleted.
    m_gameData = FreshGame();
    m_playerData = FreshPlayer();
    m_settingData = FreshSetting();
}

} // namespace game

BB_REGISTER_COMPONENT(game::SaveLoadManager)
