// The sprite path against a bare SDL loop, both on SDL's software renderer at 1280x720.
//   SpritePath          2,000 procedural sprites through the render system (collect, sort, cull,
//                       shape cache, DrawList, device), one frame per iteration
//   BareSdlLoop         the very same 2,000 textured quads (recorded from the sprite path) copied
//                       with plain SDL calls onto another surface
//   SpritePathWithEffects  the sprite path with the transition pass and the RGB split glitch on
//   Ratio               the sprite path and the bare loop frame for frame in turn, so that machine
//                       noise hits both alike (counters ours_us, bare_us, ratio; bench/compare reads it)
// Targets: SpritePath / BareSdlLoop at most 1.3; the two effects together at most 2 ms extra.
// The ratio and the extra cost are printed after the table.

#include "RecordingDevice.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TransitionRenderFeature.h"
#include "engine/render/internal/RGBSplitGlitchShader.h"
#include "game/effects/RenderFeatureManager.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 2000;

struct SpriteWorld {
    std::unique_ptr<bb::Engine> engine;
    bb::RenderSystem* render = nullptr;
    benchrender::RecordingDevice* device = nullptr;

    SpriteWorld() {
        bb::Log::SetStderrEnabled(false);
        engine = std::make_unique<bb::Engine>();
        std::string error;
        auto inner = bb::SdlRenderDevice::CreateSurface(kWidth, kHeight, error);
        if (!inner) {
            std::fprintf(stderr, "no software renderer: %s\n", error.c_str());
            std::exit(1);
        }
        auto recording = std::make_unique<benchrender::RecordingDevice>(std::move(inner));
        device = recording.get();
        render = &engine->AddSystem(std::make_unique<bb::RenderSystem>(std::move(recording)));
        game::RenderFeatureManager::AddFeatures(render->rendererData()); // the game's effects
        bb::SceneObject* cam = engine->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<bb::Camera>()->orthographicSize = 6;
        AddSprites();
        render->RenderFrame(*engine); // fills the shape cache and the device textures
    }

    void AddSprites() {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-10.5f, 10.5f), y(-5.7f, 5.7f), turn(0, 1);
        const bb::SpriteShape shapes[] = {bb::SpriteShape::Circle, bb::SpriteShape::RoundedRectangle,
                                          bb::SpriteShape::Ring, bb::SpriteShape::Polygon,
                                          bb::SpriteShape::Rectangle};
        const char* looks[] = {"Solid", "Lethal", "Collectable", "Usable", "Player"};
        const float sizes[] = {0.5f, 0.7f, 0.9f};
        for (int i = 0; i < kSprites; ++i) {
            bb::SceneObject* o = engine->CreateObject("sprite");
            o->transform().SetPosition({x(random), y(random), 0});
            auto* s = o->AddComponent<bb::SpriteRenderer>();
            s->shape = shapes[random() % 5];
            // A plain rectangle is a fill, not a textured quad: give every rectangle an outline.
            s->ApplyLook(s->shape == bb::SpriteShape::Rectangle ? looks[0] : looks[random() % 5]);
            const float size = sizes[random() % 3];
            s->size = {size, size};
            s->sortingOrder = static_cast<int>(random() % 8);
        }
    }
};

SpriteWorld& World() {
    static SpriteWorld world;
    return world;
}

// The recorded quads, drawn with plain SDL onto a surface of its own.
struct BareLoop {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    struct Quad {
        SDL_Texture* texture;
        bool hasSource;
        SDL_Rect source;
        SDL_FRect destination;
        int flip;
        bb::Color32 tint;
        SDL_BlendMode blend;
    };
    std::vector<Quad> quads;

    explicit BareLoop(const std::vector<benchrender::RecordedCopy>& copies) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::map<const bb::Texture*, SDL_Texture*> uploaded;
        for (const auto& c : copies) {
            SDL_Texture*& t = uploaded[c.texture.get()];
            if (!t) {
                t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      c.texture->width(), c.texture->height());
                SDL_UpdateTexture(t, nullptr, c.texture->pixels(), c.texture->width() * 4);
            }
            const SDL_Rect src{static_cast<int>(c.source.x), static_cast<int>(c.source.y),
                               static_cast<int>(c.source.width), static_cast<int>(c.source.height)};
            const SDL_FRect dst{c.destination.x, c.destination.y, c.destination.width, c.destination.height};
            const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
            const SDL_BlendMode blend =
                c.blend == bb::BlendMode::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            quads.push_back({t, c.hasSource, src, dst, flip, c.tint, blend});
        }
    }

    void Frame() {
        SDL_SetRenderDrawColor(renderer, 14, 17, 24, 255);
        SDL_RenderClear(renderer);
        for (const Quad& q : quads) {
            SDL_SetTextureColorMod(q.texture, q.tint.r, q.tint.g, q.tint.b);
            SDL_SetTextureAlphaMod(q.texture, q.tint.a);
            SDL_SetTextureBlendMode(q.texture, q.blend);
            const SDL_Rect* src = q.hasSource ? &q.source : nullptr;
            if (q.flip) {
                SDL_RenderCopyExF(renderer, q.texture, src, &q.destination, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(q.flip));
            } else {
                SDL_RenderCopyF(renderer, q.texture, src, &q.destination);
            }
        }
        SDL_RenderPresent(renderer);
    }
};

void SpritePath(benchmark::State& state) {
    SpriteWorld& w = World();
    for (auto _ : state)
        w.render->RenderFrame(*w.engine);
    state.counters["drawn"] = w.render->stats().drawn;
}
BENCHMARK(SpritePath)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The bare loop of what one frame of the sprite path draws.
BareLoop RecordFrame(SpriteWorld& w) {
    w.device->copies.clear();
    w.device->otherDraws = 0;
    w.device->recording = true;
    w.render->RenderFrame(*w.engine);
    w.device->recording = false;
    return BareLoop(w.device->copies);
}

void BareSdlLoop(benchmark::State& state) {
    SpriteWorld& w = World();
    BareLoop loop = RecordFrame(w);
    for (auto _ : state)
        loop.Frame();
    state.counters["quads"] = static_cast<double>(loop.quads.size());
    state.counters["notReplayed"] = w.device->otherDraws;
}
BENCHMARK(BareSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both, frame for frame in turn. The reported time is ours; the counters give both means
// (microseconds) and their ratio.
void Ratio(benchmark::State& state) {
    SpriteWorld& w = World();
    BareLoop loop = RecordFrame(w);
    using Clock = std::chrono::steady_clock;
    double bareSeconds = 0, ourSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        loop.Frame();
        const auto t1 = Clock::now();
        w.render->RenderFrame(*w.engine);
        const auto t2 = Clock::now();
        bareSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double our = std::chrono::duration<double>(t2 - t1).count();
        ourSeconds += our;
        state.SetIterationTime(our);
    }
    const double n = double(state.iterations());
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["ours_us"] = ourSeconds / n * 1e6;
    state.counters["ratio"] = ourSeconds / bareSeconds;
    state.counters["target"] = 1.3;
}
BENCHMARK(Ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SetEffects(SpriteWorld& w, bool transitionOn, bool glitchOn) {
    auto& data = w.render->rendererData();
    auto* transition = data.FindFeature<bb::TransitionRenderFeature>();
    auto material = bb::MaterialLibrary::Get("Transition");
    material->SetFloat("_Progress", 0.25f);
    material->SetFloat("_Blackout", 0);
    transition->settings.transitionMaterial = transitionOn ? material : nullptr;
    transition->Create();
    transition->isTransitioning = transitionOn;
    data.FindFeature<bb::RGBSplitGlitchFeature>()->SetActive(glitchOn);
}

void SpritePathWithEffects(benchmark::State& state) {
    SpriteWorld& w = World();
    const auto which = state.range(0);
    SetEffects(w, (which & 1) != 0, (which & 2) != 0);
    for (auto _ : state)
        w.render->RenderFrame(*w.engine);
    state.counters["passes"] = w.render->stats().passes;
    SetEffects(w, false, false);
}
// 3: both effects (the figure the target is about); 1: the transition alone; 2: the glitch alone.
BENCHMARK(SpritePathWithEffects)->Arg(3)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The glitch's CPU picture alone at 1280x720 (the software renderer's path).
void GlitchOnCpu(benchmark::State& state) {
    const bb::Material material("RGBSplitGlitch");
    std::vector<std::uint32_t> in(static_cast<std::size_t>(kWidth) * kHeight, 0xFF336699u), out(in.size());
    const auto layout = bb::internal::RGBSplitGlitchShader::MakeLayout(material, 1.0, kWidth, kHeight);
    for (auto _ : state) {
        bb::internal::RGBSplitGlitchShader::Apply(layout, in.data(), out.data(), kWidth, kHeight);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(GlitchOnCpu)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so the ratio can be printed at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const double seconds =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
                ms[r.benchmark_name()] = seconds * 1e3;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ms = reporter.ms;
    auto at = [&](const char* name) {
        for (const auto& [key, value] : ms) {
            if (key.rfind(name, 0) == 0) return value;
        }
        return -1.0;
    };
    const double sprites = at("SpritePath/"), bare = at("BareSdlLoop/"),
                 effects = at("SpritePathWithEffects/3");
    if (sprites > 0 && bare > 0)
        std::printf("sprite path / bare SDL loop: %.2f (target <= 1.3)\n", sprites / bare);
    if (sprites > 0 && effects > 0) {
        std::printf("transition + glitch extra: %.2f ms (target <= 2)\n", effects - sprites);
    }
    benchmark::Shutdown();
    return 0;
}
