// Fuzz target: a line of dialogue typed by the dialogue panel's typewriter, one frame at a time
// (the first byte chooses whether it is cut short with ShowFullText). Typing always ends.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueSystem.h"
#include "game/persistence/SaveLoadManager.h"

namespace {

template <class W> W* Widget(bb::Engine& engine, bb::SceneObject* panel, const char* name) {
    bb::SceneObject* o = engine.CreateObject(name);
    o->SetParent(panel, false);
    return o->AddComponent<W>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const bool cutShort = data[0] & 1;
    const std::string content(fuzz::Text(data + 1, size - 1));
    bb::DataFolder::SetOverride(fuzz::Scratch());
    bb::Engine engine;
    engine.AddSystem(std::make_unique<bb::TweenManager>());
    engine.CreateObject("SaveLoadManager")->AddComponent<game::SaveLoadManager>();
    bb::SceneObject* panel = engine.CreateObject("panel");
    auto* typewriter = panel->AddComponent<game::DialogueSystem>();
    typewriter->dialogueText = Widget<bb::Text>(engine, panel, "text");
    typewriter->leftName = Widget<bb::Text>(engine, panel, "leftName");
    typewriter->rightName = Widget<bb::Text>(engine, panel, "rightName");
    typewriter->leftHead = Widget<bb::Image>(engine, panel, "leftHead");
    typewriter->rightHead = Widget<bb::Image>(engine, panel, "rightHead");
    typewriter->typeSpeed = 0.01f; // shorter than a frame: one character a frame
    engine.Step(0.02);
    typewriter->StartDialogue(
        {"a", "PortraitBug", game::SpeakerDirection::Left, "b", "PortraitSystem", content});
    // One character a frame, and no more characters than bytes.
    for (std::size_t frame = 0; frame <= content.size() + 1 && typewriter->IsTyping(); ++frame) {
        if (cutShort && frame == 3) typewriter->ShowFullText();
        engine.Step(0.02);
    }
    fuzz::Require(!typewriter->IsTyping(), "the typewriter is still typing after a character a frame");
    return 0;
}
