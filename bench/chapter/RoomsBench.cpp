// What rooms cost that no camera sees: the chapter's running frame (as BM_ChapterFramePlayerRunning)
// against the same frame with copies of its rooms loaded far below the chapter, active or inactive.
// The two games step in turn in one process, so load on the machine hits both alike; each frame is
// timed alone and the medians compared.
//   RoomsFarOrInactive/copies/active   ratio = median frame with copies / median frame without
//                                      (9 copies: ten times the rooms' components; target <= 1.1)
//   per_room_us                        (median with - median without) / rooms added (target <= 0.3)
#include "engine/physics/PhysicsSystem.h"
#include "game/persistence/SaveLoadManager.h"
#include "support/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

struct RunningGame {
    bb::Engine engine;
    bool ok = false;

    explicit RunningGame(benchmark::State& state) {
        bb::StandardSystemsConfig config;
        config.gui = false; // two games in one process
        config.synthesizeClips = false;
        if (benchgame::StartNewGame(engine, state, std::move(config)) == nullptr) return;
        game::PlayerData& player = game::SaveLoadManager::Instance()->playerData();
        player.AddDialogues(game::SpeakerGroupKey::FirstSavePoint);
        player.AddDialogues(game::SpeakerGroupKey::FirstDie);
        engine.GetSystem<bb::InputSystem>()->Inject({bb::InputEventType::KeyDown, "right"});
        ok = true;
    }

    // `copies` copies of every room, each set 200 units below the last, far from every camera.
    int AddRoomCopies(int copies, bool active) {
        bb::SceneObject* levels = engine.Find("Levels");
        if (levels == nullptr) return 0;
        const std::vector<bb::SceneObject*> rooms = levels->children();
        int added = 0;
        for (int k = 1; k <= copies; ++k) {
            for (bb::SceneObject* room : rooms) {
                bb::Vec3 at = room->transform().position();
                at.y -= 200.0f * static_cast<float>(k);
                bb::SceneObject* copy = engine.Instantiate(*room, at);
                // A copy's own virtual camera would compete with the chapter's.
                if (bb::SceneObject* vcam = copy->FindChild("vcam")) vcam->SetActive(false);
                if (!active) copy->SetActive(false);
                ++added;
            }
        }
        return added;
    }

    double TimedStep() {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(benchgame::kDt);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void RoomsFarOrInactive(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const bool active = state.range(1) != 0;
    // Each game starts on a fresh install (then both write to the second folder: the data folder
    // is one per process, and neither reads it again).
    benchgame::FreshInstall("bugbound-bench-rooms-a");
    auto plain = std::make_unique<RunningGame>(state);
    benchgame::FreshInstall("bugbound-bench-rooms-b");
    auto loaded = std::make_unique<RunningGame>(state);
    if (!plain->ok || !loaded->ok) return;
    const int rooms = loaded->AddRoomCopies(copies, active);
    for (int i = 0; i < 30; ++i) {
        plain->TimedStep();
        loaded->TimedStep();
    }
    std::vector<double> without, with;
    for (auto _ : state) {
        without.push_back(plain->TimedStep());
        with.push_back(loaded->TimedStep());
    }
    const double a = Median(without), b = Median(with);
    state.counters["frame_us"] = a;
    state.counters["loaded_frame_us"] = b;
    state.counters["ratio"] = a > 0 ? b / a : 0;
    state.counters["rooms_added"] = rooms;
    state.counters["per_room_us"] = rooms > 0 ? (b - a) / rooms : 0;
    state.counters["objects"] = static_cast<double>(loaded->engine.objects().size());
    if (const auto* physics = loaded->engine.GetSystem<bb::PhysicsSystem>())
        state.counters["world_bodies"] = static_cast<double>(physics->worldBodyCount());
    loaded->engine.Quit();
    plain->engine.Quit();
}
// {copies of the six rooms, active}: 9 copies = ten times the rooms' components; 15 copies = 96 rooms.
BENCHMARK(RoomsFarOrInactive)
    ->Args({9, 1})
    ->Args({9, 0})
    ->Args({15, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

} // namespace
