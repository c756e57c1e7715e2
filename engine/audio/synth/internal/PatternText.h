#pragma once
// The text of one pattern track: one token per step, separated by spaces.
//   C4  F#5  Bb3     a note (A4 = 440 Hz)      C4+E4+G4   a chord
//   x               the instrument's own pitch
//   .               hold the sounding note one more step (after a rest: stay silent)
//   -               rest: let the sounding note go
//   |               ignored (bar lines for the reader)

#include "engine/audio/synth/SynthRecipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace bb::internal {

// The frequency of a note name (see above); false if `name` is not one.
bool ParseNote(std::string_view name, float& hz);

// Reads a track into notes of instrument `instrument` (its pitch plays for "x"). Returns the step
// count, or -1 with `error` set.
int ParseTrack(std::string_view text, int instrument, const SynthInstrument& voice,
               std::vector<SynthNote>& out, std::string& error);

} // namespace bb::internal
