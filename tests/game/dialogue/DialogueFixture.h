#pragma once
// A dialogue panel (typewriter with names, portraits and text) and a dialogue manager on a bare
// engine with an input system, so tests can press keys and step frames.

#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/DialogueSystem.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/support/GameTest.h"

#include <string>
#include <vector>

namespace dialoguetest {

class DialogueFixture : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bb::Engine& e = MakeEngine();
        input = &e.AddSystem(std::make_unique<bb::InputSystem>());
        saves = e.CreateObject("SaveLoadManager")->AddComponent<game::SaveLoadManager>();
        panel = e.CreateObject("panel");
        typewriter = panel->AddComponent<game::DialogueSystem>();
        typewriter->dialogueText = Widget<bb::Text>("text");
        typewriter->leftName = Widget<bb::Text>("leftName");
        typewriter->rightName = Widget<bb::Text>("rightName");
        typewriter->leftHead = Widget<bb::Image>("leftHead");
        typewriter->rightHead = Widget<bb::Image>("rightHead");
        // Shorter than a frame: one character per frame.
        typewriter->typeSpeed = 0.01f;
        manager = e.CreateObject("DialogueManager")->AddComponent<game::DialogueManager>();
        manager->dialogueSystem = typewriter;
        Step();
    }

    template <class W> W* Widget(const char* name) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetParent(panel, false);
        return o->AddComponent<W>();
    }

    static game::DialogueLine Line(std::string content,
                                   game::SpeakerDirection side = game::SpeakerDirection::Left) {
        return {"小错", "PortraitBug", side, "主控", "PortraitSystem", std::move(content)};
    }
    static game::DialogueGroup Group(std::vector<std::string> contents) {
        game::DialogueGroup g;
        for (auto& c : contents)
            g.dialogueLines.push_back(Line(std::move(c)));
        return g;
    }
    void AddGroup(game::SpeakerGroupKey key, game::DialogueGroup group) {
        if (!manager->dialogues.items) manager->dialogues.items.emplace();
        manager->dialogues.items->emplace_back(key, std::move(group));
    }

    // A key goes down and up within the next frame, which is then stepped.
    void Press(const char* key = "space") {
        input->Inject({bb::InputEventType::KeyDown, key});
        input->Inject({bb::InputEventType::KeyUp, key});
        Step();
    }
    const std::string& Shown() const { return typewriter->dialogueText->text; }

    bb::InputSystem* input = nullptr;
    game::SaveLoadManager* saves = nullptr;
    bb::SceneObject* panel = nullptr;
    game::DialogueSystem* typewriter = nullptr;
    game::DialogueManager* manager = nullptr;
};

} // namespace dialoguetest
