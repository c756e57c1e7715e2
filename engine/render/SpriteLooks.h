#pragma once
// SpriteLooks: the named look table. A look is a sprite's colours, outline and pulse under one
// name, so scene files say "look": "Solid" and a game keeps its visual language in one place. The
// engine defines none: the game registers its looks at start-up, before any scene loads, e.g.
//
//   const bool kLooks = (bb::SpriteLooks::Register("Lethal", {.color = kDarkRed, .outline = true,
//                            .outlineColor = kRed, .outlineWidth = 0.08f, .pulse = 0.4f}), true);
//
// "Custom" is no look: the sprite keeps the colours it was given. Main thread only.

#include "engine/core/Codec.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

// What a look sets on a sprite when it wakes. The outline's colour and width apply only with an
// outline, and the pulse rate only with a pulse: otherwise the sprite keeps its own.
struct SpriteLook {
    std::string name{}; // set by Register
    Color color{};      // the fill
    bool outline = false;
    Color outlineColor{};
    float outlineWidth = 0.06f; // world units
    float pulse = 0;            // 0..1: how deep the brightness pulse dips
    float pulseRate = 1.5f;     // pulses per second
};

class SpriteLooks {
public:
    // The name that stands for no look.
    static constexpr std::string_view kCustom = "Custom";

    // Makes `look` available under `name` (replacing a look of that name; sprites that woke with
    // the old one keep it).
    static void Register(std::string name, SpriteLook look);
    // The look named `name`, or null (for "Custom" and for names never registered).
    static std::shared_ptr<const SpriteLook> Find(std::string_view name);
    // The registered names, sorted.
    static std::vector<std::string> Names();
};

// Scene field form of a look: its name ("Solid"); "Custom" or null is no look. A name that no look
// was registered under stops the load.
template <> struct Codec<std::shared_ptr<const SpriteLook>> {
    static void Read(const JsonReader& j, std::shared_ptr<const SpriteLook>& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<const SpriteLook>&, const CopyContext&) {}
    static constexpr const char* name = "look";
};

} // namespace bb
