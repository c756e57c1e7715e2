// One typewriter step: one visible character added to a 120-character Chinese line with three tags
// open, the text widget updated, and (second benchmark) its draw list collected, which lays out
// and renders the new text.

#include "engine/ui/Text.h"
#include "game/dialogue/DialogueSystem.h"
#include "support/FullHdCanvas.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// 20 distinct characters repeated to 120: the glyphs are warm after the first pass.
std::vector<std::string> Characters() {
    const std::string alphabet = "你终于醒了这里是实验室的最深处记住每个程";
    std::vector<std::string> chars;
    for (int i = 0; i < 120; ++i)
        chars.push_back(alphabet.substr(static_cast<std::size_t>(i % 20) * 3, 3));
    return chars;
}

struct Fixture {
    bb::Engine engine;
    bb::EventSystem* events = &engine.AddSystem(std::make_unique<bb::EventSystem>());
    game::DialogueSystem* typewriter = nullptr;
    std::vector<std::string> chars = Characters();
    std::vector<bb::UiDrawCommand> commands;

    Fixture() {
        bb::SceneObject* panel = bench::FullHdWidget(engine, *events, "panel", {1300, 240});
        typewriter = panel->AddComponent<game::DialogueSystem>();
        bb::Text* text = panel->AddComponent<bb::Text>();
        text->fontSize = 34;
        typewriter->dialogueText = text;
        typewriter->AddActiveTag("<color=#FFC145>");
        typewriter->AddActiveTag("<b>");
        typewriter->AddActiveTag("<size=36>");
    }
    // The builder as it stands before the last character of the line.
    std::string BuilderBeforeLast() {
        std::string builder;
        for (std::size_t i = 0; i + 1 < chars.size(); ++i)
            typewriter->AddCharacterToDisplay(chars[i], builder);
        return builder;
    }
};

void TypewriterStep(benchmark::State& state) {
    Fixture f;
    const std::string before = f.BuilderBeforeLast();
    std::string builder;
    for (auto _ : state) {
        state.PauseTiming();
        builder = before;
        state.ResumeTiming();
        f.typewriter->AddCharacterToDisplay(f.chars.back(), builder);
        benchmark::DoNotOptimize(builder.data());
    }
}
BENCHMARK(TypewriterStep)->Unit(benchmark::kMicrosecond);

// The step plus the widget's layout and render of the new text, as in play: each iteration types
// the next character of the line, and the line starts over after its 120th. More distinct texts
// than the text cache holds (256), so every render is a fresh one.
void TypewriterStepWithTextRender(benchmark::State& state) {
    Fixture f;
    std::string builder;
    std::size_t next = 0;
    int pass = 0;
    for (auto _ : state) {
        if (next == f.chars.size()) {
            state.PauseTiming();
            next = 0;
            builder.clear();
            // A different colour each pass keeps the texts distinct from the last passes.
            f.typewriter->RemoveActiveTag("</color>");
            f.typewriter->AddActiveTag("<color=#FF" + std::to_string(10 + pass++ % 80) + "45>");
            state.ResumeTiming();
        }
        f.typewriter->AddCharacterToDisplay(f.chars[next++], builder);
        f.commands.clear();
        f.events->CollectDrawCommands(f.engine, f.commands);
        benchmark::DoNotOptimize(f.commands.data());
    }
}
BENCHMARK(TypewriterStepWithTextRender)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
