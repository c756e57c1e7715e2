#pragma once
// AnimationReference: scene data naming one animation of a skeleton, under a name of its own.
// Drivers that must not restart what is already playing compare the reference's name.
//     "walk"                                      name and animation "walk"
//     {"name": "PlayerWalk", "animation": "walk"}

#include "engine/core/Codec.h"

#include <string>

namespace bb {

struct AnimationReference {
    std::string name;      // the reference's own name
    std::string animation; // the animation it plays
    bool empty() const { return animation.empty(); }
};

template <> struct Codec<AnimationReference> {
    static void Read(const JsonReader& j, AnimationReference& v, LoadContext& ctx);
    static void Remap(AnimationReference&, const CopyContext&) {}
    static constexpr const char* name = "animation reference";
};

} // namespace bb
