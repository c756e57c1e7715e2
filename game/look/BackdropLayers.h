#pragma once
// BackdropLayers: the three layers behind a room, generated from its seed so they are the same on
// every run and cost nothing to store. Rectangles are opaque (their colours already mixed over the
// gradient), in units relative to the room's centre:
//   far      (moves at 0.1 of the camera) the vertical gradient in bands, and broad dim pillars
//   middle   (0.3) server racks with lit slots, bus lines with their nodes, circuit traces
//   dust     (0.6) slow motes, soft discs drawn additively
// The renderer (RoomBackdrop) moves each layer by its share of the camera's motion.

#include "engine/render/RenderTypes.h"
#include "game/look/AreaStyle.h"

#include <cstdint>
#include <vector>

namespace game {

struct BackdropLayers {
    static constexpr float kFarMotion = 0.1f;
    static constexpr float kMiddleMotion = 0.3f;
    static constexpr float kDustMotion = 0.6f;

    struct Piece {
        bb::Rect rect;
        bb::Color color;
    };
    struct Mote {
        bb::Vec2 home;   // where it drifts around
        float size = 0;  // across, units
        float phase = 0; // radians: where in its drift it starts
        float speed = 0; // radians per second
    };

    std::vector<Piece> gradient; // horizontal bands covering the room, top to bottom
    std::vector<Piece> far;
    std::vector<Piece> middle;
    std::vector<Mote> dust;

    // The layers of a room `size` units across (centred on its origin) in `style`.
    static BackdropLayers Generate(std::uint32_t seed, const AreaStyle& style, bb::Vec2 size);
};

} // namespace game
