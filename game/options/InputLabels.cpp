/*
 * Turns control inputs into the short names a player reads. Name picks the route by device: keys
 * go through a table with a spelling rule behind it, pad buttons through a table alone, and mouse
 * buttons index the caller's three words. Join calls Name for each input and strings the results
 * together. Nothing is stored between calls.
 */
#include "game/options/InputLabels.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace game {

namespace {

// Looks the name up in the table first, then builds a label from the name itself: underscores
// become spaces and each word gets a capital, so "left_shift" gives "Left Shift" and "w" gives
// "W".
std::string KeyName(const std::string& name) {
    static constexpr std::pair<std::string_view, std::string_view> kSpecial[] = {
        {"return", "Enter"},
        {"keypad_enter", "Keypad Enter"},
        {"escape", "Escape"},
        {"space", "Space"},
        {"backspace", "Backspace"},
        {"tab", "Tab"},
        {"left", "Left"},
        {"right", "Right"},
        {"up", "Up"},
        {"down", "Down"}};
    for (const auto& [key, label] : kSpecial) {
        if (name == key) return std::string(label);
    }
    std::string label = name;
    std::replace(label.begin(), label.end(), '_', ' ');
    bool start = true;
    for (char& c : label) {
        // The cast to unsigned char is needed because std::toupper is undefined for a negative
        // char, which a non-ASCII byte can be.
        if (start) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
    return label;
}

// A name outside the table comes back unchanged, so a new pad button still shows something before
// it has a label here.
std::string PadName(const std::string& name) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {{"a", "A"},
                                                                               {"b", "B"},
                                                                               {"x", "X"},
                                                                               {"y", "Y"},
                                                                               {"back", "Back"},
                                                                               {"guide", "Guide"},
                                                                               {"start", "Start"},
                                                                               {"leftstick", "LS"},
                                                                               {"rightstick", "RS"},
                                                                               {"leftshoulder", "LB"},
                                                                               {"rightshoulder", "RB"},
                                                                               {"dpup", "D-pad up"},
                                                                               {"dpdown", "D-pad down"},
                                                                               {"dpleft", "D-pad left"},
                                                                               {"dpright", "D-pad right"}};
    for (const auto& [pad, label] : kNames) {
        if (name == pad) return std::string(label);
    }
    return name;
}

} // namespace

std::string InputLabels::Name(const bb::ControlInput& input, const MouseWords& mouse) {
    switch (input.device) {
    case bb::ControlInput::Device::Key:
        return KeyName(input.name);
    case bb::ControlInput::Device::PadButton:
        return PadName(input.name);
    case bb::ControlInput::Device::MouseButton:
        break;
    }
    // The clamp keeps the index inside the array: button 5 takes the third word and -1 the first.
    return mouse[static_cast<std::size_t>(std::clamp(input.button, 0, 2))];
}

std::string InputLabels::Join(const std::vector<bb::ControlInput>& inputs, const MouseWords& mouse,
                              const char* none) {
    std::string out;
    for (const bb::ControlInput& input : inputs) {
        if (!out.empty()) out += " / ";
        out += Name(input, mouse);
    }
    // The test is on the joined text, not the list. `none` must not be null when that text is
    // empty, because a std::string is built from it.
    return out.empty() ? none : out;
}

} // namespace game
