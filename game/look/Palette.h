#pragma once
// The game's one visual language, in one place: dark calm rooms, bright readable outlines.
//   solid geometry   calm pale outline over a dark fill
//   lethal things    red, pulsing
//   collectables     warm amber/gold
//   usable things    cyan
// Colours are given as bytes written in hex, so they read like a designer's swatches. The sprite
// looks scene files name ("Solid", "Lethal", ...) are made of these (GameLooks.cpp).

#include "engine/core/Math.h"

namespace game::palette {

using bb::Color;

// ---- backgrounds (one per room mood; all dark and low in saturation) ---------------------------
inline constexpr Color Background = Color::Hex(0x0E1118);
inline constexpr Color BackgroundCave = Color::Hex(0x0D1413);
inline constexpr Color BackgroundLab = Color::Hex(0x10121C);
inline constexpr Color BackgroundBoss = Color::Hex(0x160E14);
inline constexpr Color BackgroundMinimap = Color::Hex(0x080A0F, 0.85f);
inline constexpr Color Grid = Color::Hex(0x1A2030); // faint background detail

// ---- solid geometry ----------------------------------------------------------------------------
inline constexpr Color SolidFill = Color::Hex(0x1B2230);
inline constexpr Color SolidOutline = Color::Hex(0x8FA3BF);

// ---- lethal: traps, beams, the boss's hurting parts ---------------------------------------------
inline constexpr Color LethalFill = Color::Hex(0x3A0E16);
inline constexpr Color Lethal = Color::Hex(0xFF3B4E);
inline constexpr Color LethalGlow = Color::Hex(0xFF7A86);
inline constexpr Color BeamCore = Color::Hex(0xFFE3E8); // the white-hot middle of a lethal beam

// ---- collectables: bug logs, plugins, diamonds --------------------------------------------------
inline constexpr Color CollectableFill = Color::Hex(0x3A2A0C);
inline constexpr Color Collectable = Color::Hex(0xFFC145);
inline constexpr Color CollectableGlow = Color::Hex(0xFFE29A);

// ---- usable: buttons, doors, switches, ability givers -------------------------------------------
inline constexpr Color UsableFill = Color::Hex(0x0B2A30);
inline constexpr Color Usable = Color::Hex(0x3FE0F0);
inline constexpr Color UsableGlow = Color::Hex(0xA8F4FA);

// ---- characters and effects ---------------------------------------------------------------------
inline constexpr Color Player = Color::Hex(0xF2F5FA);
inline constexpr Color Clone = Color::Hex(0xB99CFF);
inline constexpr Color Text = Color::Hex(0xE6EAF2);
inline constexpr Color TextDim = Color::Hex(0x8A93A6);
inline constexpr Color Countdown = Color::Hex(0xE6EAF2);
inline constexpr Color CountdownTrack = Color::Hex(0xE6EAF2, 0.18f);
inline constexpr Color TransitionEdge = Color::Hex(0x3FE0F0); // the death transition's leading edges
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color White = Color::Hex(0xFFFFFF);

} // namespace game::palette
