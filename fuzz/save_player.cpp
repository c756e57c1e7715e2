// Fuzz target: dataPlayer.sav as the save reader reads it.
#include "SaveRecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSaveRecord<game::PlayerData>(fuzz::Text(data, size), [](std::string_view text, auto& out) {
        return game::SaveFormat::ReadPlayerData(text, out);
    });
    return 0;
}
