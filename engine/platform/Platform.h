#pragma once
// Platform: which device the game runs as. Desktop by default; `--platform android` or `iphone`
// makes a desktop build behave as that phone (touch controls; the input layer lets the mouse act
// as one finger). Set once at start-up, read anywhere on the main thread.

#include <string_view>

namespace bb {

enum class PlatformId { Desktop, Android, IPhone };

class Platform {
public:
    static PlatformId Current();
    static void Set(PlatformId id);
    // Android or iPhone: the game shows touch controls and the host login.
    static bool IsPhone();
    // True when a phone is emulated on a desktop build (mouse as a finger).
    static bool IsEmulatedPhone();
    // "desktop", "android", "iphone".
    static std::string_view Name(PlatformId id);
    // Reads a name as Name writes it (any letter case); false if it is none.
    static bool Parse(std::string_view name, PlatformId& id);
};

} // namespace bb
