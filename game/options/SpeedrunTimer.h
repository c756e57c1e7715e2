#pragma once
// SpeedrunTimer: the speedrun timer. A run is real time from New game to the ending, paused only
// in the menu (it counts while the chapter is loaded: dialogues, the settings panel and frozen
// moments included). Each room's first entry in a run is a split at the run time of that entry,
// the ending is the split "Total"; the best of each split is kept. Everything lives in Options()
// (the options file keeps it, so Continue after a relaunch goes on with the run's time), which is
// reported changed at a split, at the ending, on leaving for the menu and on quitting, not every
// frame. While showTimer is on, the HUD's `display` text shows the run time and the latest split.
// A run that has had an assist on at any moment is marked (runAssisted) and sets no best time.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class LevelManager;

class SpeedrunTimer : public bb::Component {
    BB_COMPONENT(SpeedrunTimer)
public:
    static constexpr const char* kTotal = "Total";

    // The HUD's timer box, shown only while showTimer is on, and its text (either may be absent).
    bb::Ref<bb::SceneObject> panel;
    bb::Ref<bb::Text> display;
    // Under the timer while the run has had an assist on (such a run sets no best time).
    bb::Ref<bb::SceneObject> assistedNote;

    // New game: a fresh run at 0 with no split.
    static void StartNewRun();
    // The character entered room `name`: a split the first time in this run.
    static void EnterRoom(const std::string& name);
    // The ending: the "Total" split; the run stops there.
    static void FinishRun();
    // True once the run has reached its ending.
    static bool Finished();
    // "m:ss.cc", or "h:mm:ss.cc" from an hour on.
    static std::string Format(double seconds);

    static void Describe(bb::TypeInfo<SpeedrunTimer>& t);

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    bool InPlay();
    void Show();

    bool m_wasInPlay = false;
    bb::Ref<LevelManager> m_levels; // the persistent scene's, found once
};

} // namespace game
