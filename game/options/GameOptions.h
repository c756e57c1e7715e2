#pragma once
// GameOptions: the player's options, kept in options.json in the data folder. They live in their
// own file so the three save files never change format; every option starts off (or at 100%), so
// a player who never opens the Options page plays the game exactly as designed.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

enum class GameLanguage { Chinese, English };

struct GameOptions {
    // The file's version; a file with a newer one is read for what it shares with this one.
    static constexpr int kVersion = 1;

    // Assists.
    float gameSpeed = 1.0f;    // 0.5 to 1: multiplies the time scale the game sets
    bool invincible = false;   // hazards and beams do not kill (a death after the boss still ends the game)
    bool infiniteJump = false; // a jump in the air is allowed

    // Comfort and display.
    bool reducedFlashing = false; // softer glitch, a plain fade for deaths, beams without a full flash
    bool showTimer = false;       // the speedrun timer on the HUD
    bool showInputs = false;      // the held inputs on screen
    GameLanguage language = GameLanguage::Chinese;

    // Rebinding: an action's name -> its inputs ("key:w", "pad:a"); only actions the player changed.
    std::map<std::string, std::vector<std::string>> bindings;

    // The speedrun timer: the run in progress (kept across a relaunch, so Continue keeps its time)
    // and the best times. A split's name is a room's name, or "Total" for the whole run.
    double runSeconds = 0.0;
    std::map<std::string, double> runSplits;
    std::map<std::string, double> bestTimes;
    // An assist was on at some moment of the run in progress: its splits set no best time.
    bool runAssisted = false;

    bool AnyAssistOn() const { return gameSpeed < 1.0f || invincible || infiniteJump; }
};

// The options of this run. Main thread only.
GameOptions& Options();

// Tells every listener that Options() changed (the options file is written by one of them).
void OptionsChanged();

// Calls `listener` after each OptionsChanged() until RemoveOptionsListener(id).
int AddOptionsListener(std::function<void()> listener);
void RemoveOptionsListener(int id);

} // namespace game
