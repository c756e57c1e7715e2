// One frame of play with the HUD up and a plugin icon being dragged across it by the mouse, against
// the same frame with the HUD hidden (the mouse still moving), in one run; and, to tell the two
// costs apart, the HUD up with the mouse moving and no drag. Each starts a new
// game headless with the teleport and clone abilities and both plugins in the pool. Target: the HUD
// and the drag add at most 30 us to a headless frame.

#include "engine/ui/RectTransformUtility.h"
#include "game/player/PlayerManager.h"
#include "game/ui/MainUI.h"
#include "game/ui/UIManager.h"
#include "support/HeadlessGame.h"

#include <memory>

namespace {

// The mouse's way across the screen, one point per frame, back and forth over the HUD's right edge.
bb::Vec2 MouseAt(bb::Vec2 from, int frame) {
    const int step = frame % 60;
    const float t = static_cast<float>(step < 30 ? step : 60 - step) / 30.0f;
    return {from.x - 400 * t, from.y + 200 * t};
}

void HudFrame(benchmark::State& state) {
    // 0: HUD hidden; 1: HUD shown, an icon dragged; 2: HUD shown, the mouse moving with no drag.
    const bool withHud = state.range(0) != 0, drag = state.range(0) != 2;
    benchgame::FreshInstall("bugbound-bench-hud");
    bb::Engine engine;
    if (benchgame::StartNewGame(engine, state) == nullptr) return;
    auto* ui = game::UIManager::Instance();
    auto* hud = ui != nullptr ? dynamic_cast<game::MainUI*>(ui->mainUI.get()) : nullptr;
    if (hud == nullptr || !hud->pluginBtn) {
        state.SkipWithError("no HUD");
        return;
    }
    for (game::AbilityType type : {game::AbilityType::Teleport, game::AbilityType::Clone})
        game::PlayerManager::Instance()->LearnAbility(
            std::make_shared<game::AbilityData>(type, game::AbilityVoluntaryStatus::Passive), true);
    ui->ShowPluginBtnIcon(game::PluginType::Active);
    ui->ShowPluginBtnIcon(game::PluginType::Restraining);
    if (!withHud) ui->HideMainUI();
    engine.Step(benchgame::kDt);

    // Press on the pool's Active icon and move past the drag threshold.
    bb::InputSystem& input = *engine.GetSystem<bb::InputSystem>();
    const bb::Vec2 icon =
        bb::RectTransformUtility::ScreenRect(*hud->pluginBtn->activeIcon->GetComponent<bb::RectTransform>())
            .center();
    input.Inject({bb::InputEventType::MouseMove, "", icon.x, icon.y});
    if (drag) input.Inject({bb::InputEventType::MouseDown, "left"});
    engine.Step(benchgame::kDt);
    int frame = 1;
    for (; frame < 10; ++frame) {
        const bb::Vec2 at = MouseAt(icon, frame);
        input.Inject({bb::InputEventType::MouseMove, "", at.x, at.y});
        engine.Step(benchgame::kDt);
    }
    if (withHud && drag && hud->pluginBtn->activeIcon->parent() == &hud->pluginBtn->object()) {
        state.SkipWithError("the icon is not being dragged");
        return;
    }
    for (auto _ : state) {
        const bb::Vec2 at = MouseAt(icon, frame++);
        input.Inject({bb::InputEventType::MouseMove, "", at.x, at.y});
        engine.Step(benchgame::kDt);
    }
    state.SetLabel(!withHud ? "HUD hidden" : drag ? "HUD shown, icon dragged" : "HUD shown, no drag");
}

BENCHMARK(HudFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
