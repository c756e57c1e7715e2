#pragma once
// RecipeHash: a 64-bit digest of everything in a clip recipe that shapes its samples (instruments as
// resolved, patterns, order, layers, echo, level), so a cached clip is found again only for the
// very recipe that made it. Stable across runs and machines of the same byte order.

#include "engine/audio/synth/SynthRecipe.h"

#include <cstdint>

namespace bb {

// The digest of `recipe` (FNV-1a over its fields in declaration order).
std::uint64_t RecipeHash(const ClipRecipe& recipe);

} // namespace bb
