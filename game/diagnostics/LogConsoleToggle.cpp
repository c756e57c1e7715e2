/*
 * Flips the log console on the same object between enabled and disabled; the console's own enabled
 * flag is the one record of what is shown, so no second copy can drift from it.
 */
#include "game/diagnostics/LogConsoleToggle.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/platform/Platform.h"
#include "game/diagnostics/ScrollableScreenLogger.h"

#include <algorithm>

namespace game {

void LogConsoleToggle::SetShown(bool shown) {
    if (auto* console = GetComponent<ScrollableScreenLogger>()) console->SetEnabled(shown);
}

void LogConsoleToggle::Toggle() {
    SetShown(!shown());
}

bool LogConsoleToggle::shown() const {
    const auto* console = GetComponent<ScrollableScreenLogger>();
    return console != nullptr && console->enabled();
}

void LogConsoleToggle::Update() {
    if (bb::Input::GetKeyDown(kKey)) Toggle();
    if (!bb::Platform::IsPhone()) return;
    const bb::InputState* input = bb::Input::State();
    if (input == nullptr) return;
    const std::vector<bb::Touch>& touches = input->Touches();
    const auto down = std::count_if(touches.begin(), touches.end(),
                                    [](const bb::Touch& t) { return t.phase != bb::TouchPhase::Ended; });
    // Toggles only on the step from fewer than three to three or more: counts of 2, 3, 4 over
    // successive frames flip it once, and the count must drop below three before another tap
    // works.
    const bool fingersDown = down >= kFingers;
    if (fingersDown && !m_fingersDown) Toggle();
    m_fingersDown = fingersDown;
}

} // namespace game

BB_REGISTER_COMPONENT(game::LogConsoleToggle)
