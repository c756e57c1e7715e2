#pragma once
// The name tables shared by the script parser, the SDL translator and InputState. Private to input.

#include <array>
#include <string>
#include <string_view>

namespace bb::internal {

// clang-format off
inline constexpr std::array<std::string_view, 3> kMouseButtonNames = {"left", "right", "middle"};
inline constexpr std::array<std::string_view, 15> kPadButtonNames = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
inline constexpr std::array<std::string_view, 6> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// clang-format on

// Index of `name` in kMouseButtonNames (0 left, 1 right, 2 middle), or -1.
int MouseButtonIndex(std::string_view name);
// Index of `name` in kPadButtonNames, or -1.
int PadButtonIndex(std::string_view name);
// Index of `name` in kPadAxisNames, or -1.
int PadAxisIndex(std::string_view name);

// Our name for a key from SDL's name ("Left Shift" -> "left_shift"): ASCII lower case, '#' spelled
// "hash" and '_' spelled "underscore" (so that every name is one script token that no comment
// cuts), then spaces as underscores. Empty for an empty SDL name.
std::string KeyNameFromSdlName(std::string_view sdlName);
// True when `name` is exactly our name of a key SDL knows. Works without SDL_Init.
bool IsKeyName(std::string_view name);

} // namespace bb::internal
