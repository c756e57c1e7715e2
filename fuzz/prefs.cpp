// Fuzz target: prefs.json as the preferences load it from the data folder. Whatever the file holds,
// loading ends with a usable store, and a store loaded from a file it could read is written back.
#include "FuzzSupport.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path folder = fuzz::Scratch() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzz::WriteFile(folder / bb::Preferences::kFileName, fuzz::Text(data, size));
    bb::DataFolder::SetOverride(folder);
    bb::Preferences::Reset();
    bb::Preferences::Load();
    bb::Preferences::SetInt("fuzz", bb::Preferences::GetInt("fuzz", 0) + 1);
    bb::Preferences::Reset();
    bb::Preferences::Load();
    fuzz::Require(bb::Preferences::HasKey("fuzz"), "a value set after loading is not in the file");
    return 0;
}
