#pragma once
// GameActions: the game's rebindable actions and what makes each one. The defaults are the project's
// "controls" (assets/project.json); the player's changes live in GameOptions::bindings, one entry
// per changed action holding all of its inputs. An action has a keyboard slot (keys and mouse
// buttons) and a pad slot (pad buttons); a rebinding replaces the slot's first input (alternates,
// such as the arrows beside A and D, stay). Two actions of the same group never share an input:
// taking another action's input gives that action the replaced one (a swap). Play and menu actions
// are read in different moments, so they may share one.

#include "engine/input/ControlBindings.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class ActionGroup { Play, Menu };

struct GameAction {
    enum class Source { AxisNegative, AxisPositive, Button };
    const char* name;   // its key in options.json and its button's name in the controls
    const char* label;  // what the Options page calls it
    const char* readme; // what README.md's controls table calls it
    ActionGroup group;
    Source source;
    const char* control; // the axis or button of the project's controls that it is
};

using ActionInputs = std::map<std::string, std::vector<std::string>>;

class GameActions {
public:
    // The button names gameplay reads through bb::Input (GetButtonDown and friends).
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kAbility = "Ability";
    static constexpr const char* kSwitchAxis = "SwitchAxis";
    static constexpr const char* kTeleport = "Teleport";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kConfirm = "Confirm";
    static constexpr const char* kBack = "Back";

    // Every action, in the order the Options page and the README list them.
    static std::span<const GameAction> All();
    // The action called `name`, or nullptr.
    static const GameAction* Find(std::string_view name);

    // The inputs of `action` in `bindings` (the project's defaults).
    static std::vector<bb::ControlInput> Defaults(const GameAction& action,
                                                  const bb::ControlBindings& bindings);
    // The inputs of `action` now: the player's own when changed, else the defaults.
    static std::vector<bb::ControlInput>
    Current(const GameAction& action, const bb::ControlBindings& defaults, const ActionInputs& changed);
    // `defaults` with every changed action's inputs put in.
    static bb::ControlBindings Apply(const bb::ControlBindings& defaults, const ActionInputs& changed);

    // Puts `input` in place of the first input of `action`'s slot for `input`'s device, in `changed`.
    // The action of the same group that had `input` gets the replaced input instead; its name is
    // returned (empty when there was no conflict). Actions back at their defaults leave `changed`.
    static std::string Rebind(const GameAction& action, const bb::ControlInput& input,
                              const bb::ControlBindings& defaults, ActionInputs& changed);
    // The action's button went down this frame (read as at rest while a panel suppresses the
    // controls), through bb::Input.
    static bool Down(const char* button);
    // The same even while the controls are suppressed: the menu actions and the settings key.
    static bool DownAlways(const char* button);

    // Forgets every change.
    static void Reset(ActionInputs& changed) { changed.clear(); }

    // True for the keyboard slot's devices (keys and mouse buttons).
    static bool IsKeyboard(const bb::ControlInput& input);
    // "key:space", "pad:a", "mouse:right": the form options.json and project.json use.
    static std::string Text(const bb::ControlInput& input);
    static bool Same(const bb::ControlInput& a, const bb::ControlInput& b);
};

} // namespace game
