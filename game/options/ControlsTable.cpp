/*
 * Builds the table of controls as text and splices it into another text. Markdown walks the action
 * list, splits each action's default inputs into keyboard or mouse and pad, and words them through
 * InputLabels. Replace knows nothing of the table's form: it only cuts between the markers and
 * returns a new string.
 */
#include "game/options/ControlsTable.h"

#include "game/options/GameActions.h"
#include "game/options/InputLabels.h"

namespace game {

namespace {

constexpr InputLabels::MouseWords kMouseWords = {"left mouse button", "right mouse button",
                                                 "middle mouse button"};

// The pad's half of a row: its buttons, and the stick for a walk.
std::string PadCell(const GameAction& action, const bb::ControlBindings& defaults,
                    const std::vector<bb::ControlInput>& pads) {
    std::string cell = InputLabels::Join(pads, kMouseWords, "");
    // A button is complete with its inputs; only the walk actions, which read an axis, may go on
    // to the stick. Both directions share one axis, so both rows name it.
    if (action.source == GameAction::Source::Button) return cell;
    for (const bb::AxisBinding& axis : defaults.axes) {
        if (axis.name == action.control && !axis.padAxis.empty())
            cell += (cell.empty() ? "" : " / ") + std::string("left stick");
    }
    return cell;
}

} // namespace

std::string ControlsTable::Markdown(const bb::ControlBindings& defaults) {
    std::string out = "| action | keyboard and mouse | gamepad |\n|---|---|---|\n";
    for (const GameAction& action : GameActions::All()) {
        std::vector<bb::ControlInput> keys, pads;
        for (const bb::ControlInput& input : GameActions::Defaults(action, defaults))
            (GameActions::IsKeyboard(input) ? keys : pads).push_back(input);
        out += "| " + std::string(action.readme) + " | " + InputLabels::Join(keys, kMouseWords, "") + " | " +
               PadCell(action, defaults, pads) + " |\n";
    }
    return out;
}

std::string ControlsTable::Replace(const std::string& readme, const std::string& table) {
    const std::size_t begin = readme.find(kBegin);
    if (begin == std::string::npos) return {};
    const std::size_t from = readme.find('\n', begin);
    // The end marker is searched for after the begin marker's line, so an earlier one does not
    // count. If that line has no newline, this search starts at npos and finds nothing, and the
    // check below covers both cases.
    const std::size_t end = readme.find(kEnd, from);
    if (from == std::string::npos || end == std::string::npos) return {};
    // The begin marker's whole line and the end marker stay. The table has to end in a newline, as
    // Markdown's rows do, or the end marker would land on its last line.
    return readme.substr(0, from + 1) + table + readme.substr(end);
}

} // namespace game
