// Fuzz target: a dialogue group file as the dialogue manager reads it.
#include "FuzzSupport.h"
#include "engine/io/JsonReader.h"
#include "game/dialogue/DialogueGroupFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path folder = fuzz::Scratch() / "dialogues";
    std::filesystem::create_directories(folder);
    fuzz::WriteFile(folder / "GameStart.json", fuzz::Text(data, size));
    game::DialogueGroup group;
    (void)game::LoadDialogueGroup(folder, "GameStart.json", group);
    return 0;
}
