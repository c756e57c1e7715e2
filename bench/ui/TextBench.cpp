// Re-setting a text widget's rich text once per frame, as the dialogue typewriter does. Target: at
// most 0.2 ms per change after warm-up, for a 60-character Chinese line.

#include "engine/io/Utf8.h"
#include "engine/ui/Text.h"
#include "support/FullHdCanvas.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

// 60 characters: the alphabet of every line below, so glyphs are warm after the first pass.
const std::string kLine = "你终于醒了，这里是实验室的最深处。记住，每一个程序都有漏洞，找到它们"
                          "然后修复它们。前面的门需要权限令牌才能打开，小心激光";

std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = bb::Utf8::Decode(s, i).length;
        out.push_back(s.substr(i, length));
        i += length;
    }
    return out;
}

// The typewriter's form of the first `visible` characters: each one wrapped in the tags open at
// it (here a colour over characters 10..19 and bold over 30..39).
std::string TypedForm(const std::vector<std::string>& chars, std::size_t visible) {
    std::string out;
    for (std::size_t i = 0; i < visible; ++i) {
        const bool coloured = i >= 10 && i < 20, bold = i >= 30 && i < 40;
        if (coloured) out += "<color=#FFD54F>";
        if (bold) out += "<b>";
        out += chars[i];
        if (bold) out += "</b>";
        if (coloured) out += "</color>";
    }
    return out;
}

struct Fixture {
    bb::Engine engine;
    bb::EventSystem* events = &engine.AddSystem(std::make_unique<bb::EventSystem>());
    bb::Text* text = nullptr;
    std::vector<bb::UiDrawCommand> commands;

    Fixture() {
        bb::SceneObject* line = bench::FullHdWidget(engine, *events, "Line", {1200, 200});
        text = line->AddComponent<bb::Text>();
        text->fontSize = 32;
    }
    // One frame's worth: set the text, then collect the draw list (which renders it).
    void Show(const std::string& markup) {
        text->text = markup;
        commands.clear();
        events->CollectDrawCommands(engine, commands);
        benchmark::DoNotOptimize(commands.data());
    }
};

// Each frame a text never seen before: more distinct lines than the block cache holds, so every
// change is laid out and composed anew (glyphs stay cached).
void TypewriterNewTextEachFrame(benchmark::State& state) {
    Fixture f;
    std::vector<std::string> frames;
    std::vector<std::string> chars = Characters(kLine);
    for (int variant = 0; variant < 8; ++variant) {
        std::rotate(chars.begin(), chars.begin() + 7, chars.end()); // same glyphs, another line
        for (std::size_t visible = 1; visible <= chars.size(); ++visible)
            frames.push_back(TypedForm(chars, visible));
    }
    for (const std::string& markup : frames)
        f.Show(markup); // warm-up: every glyph rendered once
    std::size_t next = 0;
    for (auto _ : state) {
        f.Show(frames[next]);
        next = (next + 1) % frames.size();
    }
    state.counters["texts"] = double(frames.size());
}
BENCHMARK(TypewriterNewTextEachFrame)->Unit(benchmark::kMicrosecond);

// Worst case of the above: every frame a different full 60-character line.
void NewFullLineEachFrame(benchmark::State& state) {
    Fixture f;
    std::vector<std::string> frames;
    std::vector<std::string> chars = Characters(kLine);
    std::mt19937 shuffle(7);
    for (int variant = 0; variant < 400; ++variant) { // more than the block cache holds
        std::shuffle(chars.begin(), chars.end(), shuffle);
        frames.push_back(TypedForm(chars, chars.size()));
    }
    for (const std::string& markup : frames)
        f.Show(markup);
    std::size_t next = 0;
    for (auto _ : state) {
        f.Show(frames[next]);
        next = (next + 1) % frames.size();
    }
}
BENCHMARK(NewFullLineEachFrame)->Unit(benchmark::kMicrosecond);

// The full 60-character line set again every frame: a cache hit.
void ResetSameTextEachFrame(benchmark::State& state) {
    Fixture f;
    const std::string line = TypedForm(Characters(kLine), 60);
    f.Show(line);
    for (auto _ : state)
        f.Show(line);
}
BENCHMARK(ResetSameTextEachFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
