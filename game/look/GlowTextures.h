#pragma once
// GlowTextures: the light the game draws with, as white radial gradients made once on first use
// (TextureLibrary generators) and tinted when drawn additively:
//   GlowDisc    a soft disc, brightest in the middle
//   GlowRing    a soft ring at about two thirds of the radius, dark in the middle
//   GlowStreak  a long soft bar (4:1), for lasers and beams; GlowStreakUp the same standing

namespace game::GlowTextures {

inline constexpr const char* kDisc = "GlowDisc";
inline constexpr const char* kRing = "GlowRing";
inline constexpr const char* kStreak = "GlowStreak";
inline constexpr const char* kStreakUp = "GlowStreakUp";

// Registers the generators (done once at start-up; safe to call again).
void Register();

} // namespace game::GlowTextures
