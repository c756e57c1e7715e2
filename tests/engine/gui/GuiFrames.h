#pragma once
// GuiFrames: an engine with the GUI system on an 800x600 display, stepped one frame at a time with
// the input events of that frame.

#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputState.h"

#include <initializer_list>
#include <memory>

namespace bb::test {

struct GuiFrames {
    Engine engine;
    InputState input;
    GuiSystem* gui = &engine.AddSystem(std::make_unique<GuiSystem>());
    GuiFrames() {
        gui->SetInput(&input);
        gui->SetDisplaySize({800, 600});
    }
    void Frame(std::initializer_list<InputEvent> events = {}) {
        input.BeginFrame();
        for (const InputEvent& e : events)
            input.Apply(e);
        engine.Step(1.0 / 60);
    }
};

} // namespace bb::test
