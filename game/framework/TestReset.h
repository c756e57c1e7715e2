#pragma once
// Tests and benchmarks only: puts the game's process-wide state (every manager's singleton and
// quitting flag, the event hub's handlers) back to how a fresh process has it.
// Call it before making an engine that follows another.

namespace game {

void ResetProcessStateForTests();

} // namespace game
