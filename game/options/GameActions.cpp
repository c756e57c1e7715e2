/*
 * Holds the list of rebindable actions and combines the default bindings with the player's
 * changes. The changes are sparse: an action has an entry, its inputs as texts, only while it
 * differs from the defaults. Current picks the entry or the defaults, Apply writes the entries
 * into a copy of the bindings, and Rebind edits them through Store. Text and the local Parse are
 * the two directions of the stored form, so a change to one must suit the other.
 */
#include "game/options/GameActions.h"

#include "engine/input/GameControls.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <optional>

namespace game {

namespace {

using Source = GameAction::Source;

// The first text of a row is its key in the stored changes, so renaming it cuts off entries saved
// under the old name. The two walk rows share the control "Horizontal" and differ only in the side
// they take. Row order is also the order in which Rebind looks for a conflict.
constexpr std::array<GameAction, 9> kActions = {{
    {"WalkLeft", "向左走", "walk left", ActionGroup::Play, Source::AxisNegative, "Horizontal"},
    {"WalkRight", "向右走", "walk right", ActionGroup::Play, Source::AxisPositive, "Horizontal"},
    {GameActions::kJump, "跳跃", "jump", ActionGroup::Play, Source::Button, "Jump"},
    {GameActions::kAbility, "使用能力", "use the ability whose HUD button holds the Active plugin",
     ActionGroup::Play, Source::Button, "Ability"},
    {GameActions::kSwitchAxis, "切换传送方向", "toggle the teleport axis", ActionGroup::Play, Source::Button,
     "SwitchAxis"},
    {GameActions::kTeleport, "传送点 / 小地图", "open or close the minimap at a teleport point",
     ActionGroup::Play, Source::Button, "Teleport"},
    {GameActions::kSettings, "设置", "settings; on an open panel: back", ActionGroup::Play, Source::Button,
     "Settings"},
    {GameActions::kConfirm, "菜单确认", "menu: confirm", ActionGroup::Menu, Source::Button, "Confirm"},
    {GameActions::kBack, "菜单返回",
     "menu: back (leave the plugin mode, close the minimap or the Options page)", ActionGroup::Menu,
     Source::Button, "Back"},
}};

const bb::AxisBinding* FindAxis(const bb::ControlBindings& b, std::string_view name) {
    for (const bb::AxisBinding& axis : b.axes) {
        if (axis.name == name) return &axis;
    }
    return nullptr;
}

const bb::ButtonBinding* FindButton(const bb::ControlBindings& b, std::string_view name) {
    for (const bb::ButtonBinding& button : b.buttons) {
        if (button.name == name) return &button;
    }
    return nullptr;
}

// The list in `b` that holds `action`'s inputs; a missing button is added.
std::vector<bb::ControlInput>& SlotOf(bb::ControlBindings& b, const GameAction& action) {
    // The result refers into a vector of `b`, so it holds only until another axis or button is
    // added there; Apply assigns through it at once.
    if (action.source != Source::Button) {
        for (bb::AxisBinding& axis : b.axes) {
            if (axis.name == action.control)
                return action.source == Source::AxisPositive ? axis.positive : axis.negative;
        }
        // A missing axis is added too, with its name and one side to fill; its other settings keep
        // their defaults.
        bb::AxisBinding& axis = b.axes.emplace_back();
        axis.name = action.control;
        return action.source == Source::AxisPositive ? axis.positive : axis.negative;
    }
    for (bb::ButtonBinding& button : b.buttons) {
        if (button.name == action.control) return button.inputs;
    }
    return b.buttons.emplace_back(bb::ButtonBinding{action.control, {}}).inputs;
}

std::vector<bb::ControlInput> Parse(const std::vector<std::string>& texts) {
    std::vector<bb::ControlInput> inputs;
    for (const std::string& text : texts) {
        bb::ControlInput input;
        std::string error;
        // A text that cannot be read is dropped, so the list may come out shorter or even empty;
        // it does not fall back to the defaults.
        if (bb::ControlInput::Parse(text, input, error)) inputs.push_back(input);
    }
    return inputs;
}

bool Holds(const std::vector<bb::ControlInput>& inputs, const bb::ControlInput& input) {
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const bb::ControlInput& i) { return GameActions::Same(i, input); });
}

// Stores `inputs` for `action`, or forgets the entry when they are its defaults.
void Store(const GameAction& action, const std::vector<bb::ControlInput>& inputs,
           const bb::ControlBindings& defaults, ActionInputs& changed) {
    const std::vector<bb::ControlInput> original = GameActions::Defaults(action, defaults);
    // Order does not count: left, A is taken to be the same as A, left.
    const bool same =
        original.size() == inputs.size() &&
        std::all_of(inputs.begin(), inputs.end(), [&](const auto& i) { return Holds(original, i); });
    if (same) {
        // Without an entry the action follows the default bindings again, including any later
        // change to them.
        changed.erase(action.name);
        return;
    }
    std::vector<std::string>& texts = changed[action.name];
    // The entry may still hold the inputs of an earlier change.
    texts.clear();
    for (const bb::ControlInput& input : inputs)
        texts.push_back(GameActions::Text(input));
}

} // namespace

std::span<const GameAction> GameActions::All() {
    return kActions;
}

const GameAction* GameActions::Find(std::string_view name) {
    for (const GameAction& action : kActions) {
        if (name == action.name) return &action;
    }
    return nullptr;
}

std::vector<bb::ControlInput> GameActions::Defaults(const GameAction& action, const bb::ControlBindings& b) {
    if (action.source == Source::Button) {
        const bb::ButtonBinding* button = FindButton(b, action.control);
        return button ? button->inputs : std::vector<bb::ControlInput>{};
    }
    const bb::AxisBinding* axis = FindAxis(b, action.control);
    if (!axis) return {};
    return action.source == Source::AxisPositive ? axis->positive : axis->negative;
}

std::vector<bb::ControlInput> GameActions::Current(const GameAction& action,
                                                   const bb::ControlBindings& defaults,
                                                   const ActionInputs& changed) {
    const auto it = changed.find(action.name);
    // The presence of an entry decides, not its content: an empty one means an action without
    // inputs, as a swap can leave behind. An entry replaces the defaults as a whole and is not
    // added to them.
    return it == changed.end() ? Defaults(action, defaults) : Parse(it->second);
}

bb::ControlBindings GameActions::Apply(const bb::ControlBindings& defaults, const ActionInputs& changed) {
    bb::ControlBindings b = defaults;
    for (const GameAction& action : kActions) {
        // Current reads from `defaults`, not from the copy being changed, so the order of the
        // actions has no effect. An action without an entry keeps its slot as copied.
        if (changed.contains(action.name)) SlotOf(b, action) = Current(action, defaults, changed);
    }
    return b;
}

// Puts `input` into the action's slot, resolves a conflict within the group and stores both
// actions. If Jump has Space and Ability has J, rebinding Jump to J gives Jump J and Ability
// Space, and returns "Ability"; without a conflict the result is empty.
std::string GameActions::Rebind(const GameAction& action, const bb::ControlInput& input,
                                const bb::ControlBindings& defaults, ActionInputs& changed) {
    std::vector<bb::ControlInput> mine = Current(action, defaults, changed);
    // The slot's first input is the one replaced; its alternates (the arrows beside A and D) stay.
    const auto first = std::find_if(mine.begin(), mine.end(), [&](const bb::ControlInput& i) {
        // Keyboard and mouse form one slot and the pad another, so a new key can replace a mouse
        // button but leaves the pad button alone.
        return IsKeyboard(i) == IsKeyboard(input);
    });
    // Copied before the overwrite, because the swap below still needs the old input. It stays
    // empty when the action had nothing in this slot.
    std::optional<bb::ControlInput> previous;
    if (first != mine.end()) {
        previous = *first;
        *first = input;
    } else {
        mine.push_back(input);
    }
    // An alternate that is the new input itself goes: the slot holds it once.
    bool seen = false;
    // Replacing A by Left in A, Left gives Left, Left; the first one stays and the second is
    // erased.
    std::erase_if(mine, [&](const bb::ControlInput& i) {
        if (!Same(i, input)) return false;
        const bool again = seen;
        seen = true;
        return again;
    });

    std::string swapped;
    for (const GameAction& other : kActions) {
        // Actions of different groups may share an input, so only the same group is searched. The
        // action is recognised by its address, so it must be an element of this table, as Find and
        // All give it; a copy would conflict with itself.
        if (&other == &action || other.group != action.group) continue;
        std::vector<bb::ControlInput> theirs = Current(other, defaults, changed);
        const auto taken = std::find_if(theirs.begin(), theirs.end(),
                                        [&](const bb::ControlInput& i) { return Same(i, input); });
        if (taken == theirs.end()) continue;
        // A swap: the other action gets the replaced input where the taken one was.
        if (previous && !Same(*previous, input) && !Holds(theirs, *previous)) {
            *taken = *previous;
        } else {
            // Nothing useful to hand back: the slot was empty, the old input is the new one, or
            // the other action already has it. The other action then just loses the input and may
            // be left with none.
            theirs.erase(taken);
        }
        Store(other, theirs, defaults, changed);
        swapped = other.name;
        // Only the first holder in table order is changed and named in the result.
        break;
    }
    Store(action, mine, defaults, changed);
    return swapped;
}

bool GameActions::Down(const char* button) {
    return bb::Input::GetButtonDown(button);
}

// Asks for the press even while the controls are suppressed, which the map's back and confirm rely
// on; Down uses the ordinary query. Without controls the answer is false.
bool GameActions::DownAlways(const char* button) {
    const bb::GameControls* controls = bb::Input::Controls();
    return controls != nullptr && controls->GetButtonDownUnsuppressed(button);
}

bool GameActions::IsKeyboard(const bb::ControlInput& input) {
    // Mouse buttons count as keyboard here, which puts them in the same slot in Rebind and the
    // same column in the controls table.
    return input.device != bb::ControlInput::Device::PadButton;
}

std::string GameActions::Text(const bb::ControlInput& input) {
    switch (input.device) {
    case bb::ControlInput::Device::Key:
        return "key:" + input.name;
    case bb::ControlInput::Device::PadButton:
        return "pad:" + input.name;
    case bb::ControlInput::Device::MouseButton:
        break;
    }
    static constexpr const char* kMouse[] = {"left", "right", "middle"};
    // The clamp keeps the index inside the three names: -1 is written as left and 5 as middle.
    return std::string("mouse:") + kMouse[std::clamp(input.button, 0, 2)];
}

bool GameActions::Same(const bb::ControlInput& a, const bb::ControlInput& b) {
    if (a.device != b.device) return false;
    // Only the field that identifies the device's input is compared: the number for a mouse
    // button, the name for a key or pad button.
    return a.device == bb::ControlInput::Device::MouseButton ? a.button == b.button : a.name == b.name;
}

} // namespace game
