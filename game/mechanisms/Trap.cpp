/*
 * Builds the key under which a mechanism's record is stored, and holds Init back, testing at every
 * Update, until the save files are loaded and a game has started.
 */
#include "game/mechanisms/Trap.h"

#include "game/framework/GameManager.h"
#include "game/persistence/SaveLoadManager.h"

#include <fmt/format.h>

namespace game {

namespace {
std::string Coordinate(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // -0.004 formats as "-0.00"; without this its key would differ from that of 0.004, which reads
    // "0.00".
    if (text == "-0.00") text = "0.00";
    return text;
}
} // namespace

std::string Trap::MakeSaveKey(const std::string& name, bb::Vec3 position) {
    return fmt::format("{}({}, {}, {})", name, Coordinate(position.x), Coordinate(position.y),
                       Coordinate(position.z));
}

std::string Trap::SaveKey() const {
    return MakeSaveKey(object().name(), transform().position());
}

void Trap::Update() {
    if (IsInit) return;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    GameManager* game = GameManager::Instance();
    if (saves == nullptr || game == nullptr || !saves->Loaded() || !game->IsStartGame) return;
    IsInit = true;
    Init(saves->gameData(), saves->playerData());
}

} // namespace game
