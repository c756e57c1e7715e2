// Fuzz target: a message from the host application (object, operation and argument, split at the
// input's first two NUL bytes), delivered to a menu object at the start of a frame.
#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/MenuUI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string_view rest = fuzz::Text(data, size);
    std::string parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t cut = i < 2 ? rest.find('\0') : std::string_view::npos;
        parts[i] = std::string(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    game::MenuUI::ResetLoginForTests();
    bb::Engine engine;
    engine.AddSystem(std::make_unique<bb::TweenManager>());
    engine.CreateObject("MenuUI")->AddComponent<game::MenuUI>();
    engine.Step(0.02);
    bb::JavaBridge::Deliver(engine, {parts[0], parts[1], parts[2]});
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(0.02);
    return 0;
}
