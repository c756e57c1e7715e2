#pragma once
// The game's one visual language, in one place: dark calm rooms, bright readable outlines.
//   solid geometry   calm pale outline over a dark fill
//   lethal things    red, pulsing
//   collectables     warm amber/gold
//   usable things    cyan
// Colours are given as sRGB bytes written in hex, so they read like a designer's swatches.

#include "engine/core/Math.h"

namespace bb::palette {

constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// ---- backgrounds (one per room mood; all dark and low in saturation) ---------------------------
inline constexpr Color Background = Hex(0x0E1118); // the default clear colour
inline constexpr Color BackgroundCave = Hex(0x0D1413);
inline constexpr Color BackgroundLab = Hex(0x10121C);
inline constexpr Color BackgroundBoss = Hex(0x160E14);
inline constexpr Color BackgroundMinimap = Hex(0x080A0F, 0.85f);
inline constexpr Color Grid = Hex(0x1A2030); // faint background detail
inline constexpr Color Bars = Hex(0x000000); // around a view that keeps its shape (letterbox)

// ---- solid geometry ----------------------------------------------------------------------------
inline constexpr Color SolidFill = Hex(0x1B2230);
inline constexpr Color SolidOutline = Hex(0x8FA3BF);

// ---- lethal: traps, beams, the boss's hurting parts ---------------------------------------------
inline constexpr Color LethalFill = Hex(0x3A0E16);
inline constexpr Color Lethal = Hex(0xFF3B4E);
inline constexpr Color LethalGlow = Hex(0xFF7A86);

// ---- collectables: bug logs, plugins, diamonds --------------------------------------------------
inline constexpr Color CollectableFill = Hex(0x3A2A0C);
inline constexpr Color Collectable = Hex(0xFFC145);
inline constexpr Color CollectableGlow = Hex(0xFFE29A);

// ---- usable: buttons, doors, switches, ability givers -------------------------------------------
inline constexpr Color UsableFill = Hex(0x0B2A30);
inline constexpr Color Usable = Hex(0x3FE0F0);
inline constexpr Color UsableGlow = Hex(0xA8F4FA);

// ---- characters and effects ---------------------------------------------------------------------
inline constexpr Color Player = Hex(0xF2F5FA);
inline constexpr Color Clone = Hex(0xB99CFF);
inline constexpr Color Text = Hex(0xE6EAF2);
inline constexpr Color TextDim = Hex(0x8A93A6);
inline constexpr Color Countdown = Hex(0xE6EAF2);
inline constexpr Color CountdownTrack = Hex(0xE6EAF2, 0.18f);
inline constexpr Color TransitionEdge = Hex(0x3FE0F0);
inline constexpr Color Black = Hex(0x000000);
inline constexpr Color White = Hex(0xFFFFFF);

} // namespace bb::palette
