#include "engine/input/internal/InputNames.h"

#include <SDL.h>
#include <algorithm>

namespace bb::internal {

namespace {

template <std::size_t N> int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Inverse of KeyNameFromSdlName for SDL's own names: words back to spaces, spelled-out signs
// back to the sign.
std::string SdlNameFromKeyName(std::string_view name) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = name.find('_', start);
        std::string_view word = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (start > 0) out += ' ';
        if (word == "hash") {
            out += '#';
        } else if (word == "underscore") {
            out += '_';
        } else {
            out += word;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

} // namespace

int MouseButtonIndex(std::string_view name) {
    return IndexOf(kMouseButtonNames, name);
}
int PadButtonIndex(std::string_view name) {
    return IndexOf(kPadButtonNames, name);
}
int PadAxisIndex(std::string_view name) {
    return IndexOf(kPadAxisNames, name);
}

std::string KeyNameFromSdlName(std::string_view sdlName) {
    std::string out;
    out.reserve(sdlName.size());
    for (char c : sdlName) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == '#') {
            out += "hash";
        } else if (c == '_') {
            out += "underscore";
        } else if (c == ' ') {
            out += '_';
        } else {
            out += c;
        }
    }
    return out;
}

bool IsKeyName(std::string_view name) {
    if (name.empty()) return false;
    std::string sdlName = SdlNameFromKeyName(name);
    SDL_Keycode key = SDL_GetKeyFromName(sdlName.c_str());
    if (key == SDLK_UNKNOWN) return false;
    // The round trip rejects spellings SDL accepts but never reports ("A", "Left_Shift", "_"),
    // which would never match an event from a real keyboard.
    return KeyNameFromSdlName(SDL_GetKeyName(key)) == name;
}

} // namespace bb::internal
