// Fuzz target: dataGame.sav as the save reader reads it.
#include "SaveRecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSaveRecord<game::GameData>(fuzz::Text(data, size), [](std::string_view text, auto& out) {
        return game::SaveFormat::ReadGameData(text, out);
    });
    return 0;
}
