// Fuzz target: dataSetting.sav as the save reader reads it.
#include "SaveRecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSaveRecord<game::SettingData>(fuzz::Text(data, size), [](std::string_view text, auto& out) {
        return game::SaveFormat::ReadSettingData(text, out);
    });
    return 0;
}
