#include "game/options/SpeedrunTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/level/LevelManager.h"
#include "game/options/GameOptions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {
// Keeps the better (lower) of a best time and a new one; a run with an assist keeps none.
void KeepBest(const std::string& split, double seconds) {
    if (Options().AnyAssistOn()) Options().runAssisted = true;
    if (Options().runAssisted) return;
    auto& best = Options().bestTimes;
    auto it = best.find(split);
    if (it == best.end() || seconds < it->second) best[split] = seconds;
}
} // namespace

void SpeedrunTimer::StartNewRun() {
    GameOptions& options = Options();
    options.runSeconds = 0;
    options.runSplits.clear();
    options.runAssisted = options.AnyAssistOn();
    OptionsChanged();
}

void SpeedrunTimer::EnterRoom(const std::string& name) {
    GameOptions& options = Options();
    if (Finished() || name == kTotal || options.runSplits.contains(name)) return;
    options.runSplits[name] = options.runSeconds;
    KeepBest(name, options.runSeconds);
    OptionsChanged();
}

void SpeedrunTimer::FinishRun() {
    GameOptions& options = Options();
    if (Finished()) return;
    options.runSplits[kTotal] = options.runSeconds;
    KeepBest(kTotal, options.runSeconds);
    OptionsChanged();
}

bool SpeedrunTimer::Finished() {
    return Options().runSplits.contains(kTotal);
}

std::string SpeedrunTimer::Format(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const auto centis = static_cast<long long>(std::floor(seconds * 100));
    const long long h = centis / 360000, m = centis / 6000 % 60, s = centis / 100 % 60, c = centis % 100;
    if (h > 0) return fmt::format("{}:{:02}:{:02}.{:02}", h, m, s, c);
    return fmt::format("{}:{:02}.{:02}", m, s, c);
}

bool SpeedrunTimer::InPlay() {
    // The chapter's rooms are loaded from New game or Continue until the way back to the menu.
    if (!m_levels) m_levels = engine().FindObjectOfType<LevelManager>();
    return m_levels && m_levels->levels() != nullptr;
}

void SpeedrunTimer::Update() {
    const bool inPlay = InPlay();
    GameOptions& options = Options();
    if (inPlay && !Finished()) {
        options.runSeconds += bb::Time::unscaledDeltaTime();
        // An assist turned on for a moment marks the run for good.
        if (options.AnyAssistOn() && !options.runAssisted) {
            options.runAssisted = true;
            OptionsChanged();
        }
    }
    // Leaving for the menu is a moment to keep the run's time (the file is written on a change).
    if (m_wasInPlay && !inPlay) OptionsChanged();
    m_wasInPlay = inPlay;
    Show();
}

void SpeedrunTimer::Show() {
    const bool shown = Options().showTimer;
    if (panel && panel->activeSelf() != shown) panel->SetActive(shown);
    const GameOptions& options = Options();
    const bool assisted = shown && options.runAssisted;
    if (assistedNote && assistedNote->activeSelf() != assisted) assistedNote->SetActive(assisted);
    if (!shown || !display) return;
    // The latest split: the one at the highest run time.
    auto latest = std::max_element(options.runSplits.begin(), options.runSplits.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; });
    std::string text = Format(options.runSeconds);
    if (latest != options.runSplits.end())
        text += fmt::format("\n<size=26>{} {}</size>", latest->first, Format(latest->second));
    if (display->text != text) display->text = std::move(text);
}

void SpeedrunTimer::OnApplicationQuit() {
    OptionsChanged();
}

void SpeedrunTimer::Describe(bb::TypeInfo<SpeedrunTimer>& t) {
    t.Field("panel", &SpeedrunTimer::panel)
        .Field("display", &SpeedrunTimer::display)
        .Field("assistedNote", &SpeedrunTimer::assistedNote);
}

} // namespace game

BB_REGISTER_COMPONENT(game::SpeedrunTimer)
