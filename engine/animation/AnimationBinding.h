#pragma once
// Scene-data bindings of skeleton events to component operations. `call` is an engine Binding,
// written as everywhere else in scene files: ["objectId", "Type.Operation"].
//     "onComplete": [{"animation": "bug", "call": ["playerManager", "PlayerManager.BugStartDone"]}]
//     "onEvent":    [{"event": "step", "animation": "walk", "call": ["sfx", "Footsteps.Play"]}]
// A missing or empty "animation" matches every animation; "event" is required in onEvent entries.
// Loading checks that Type is a registered component type with that operation; the target itself
// is checked when the binding fires (it may have been destroyed by then).

#include "engine/core/Binding.h"

#include <string>

namespace bb {

// Runs `call` when an animation completes (each loop's end; once for one that does not loop).
struct AnimationBinding {
    std::string animation; // empty: any animation
    Binding call;
    bool Matches(const std::string& animationName) const {
        return animation.empty() || animation == animationName;
    }
};

// Runs `call` when a keyframe event named `event` fires.
struct AnimationEventBinding {
    std::string event;
    std::string animation; // empty: any animation
    Binding call;
    bool Matches(const std::string& animationName, const std::string& eventName) const {
        return event == eventName && (animation.empty() || animation == animationName);
    }
};

template <> struct Codec<AnimationBinding> {
    static void Read(const JsonReader& j, AnimationBinding& v, LoadContext& ctx);
    static void Remap(AnimationBinding& v, const CopyContext& ctx) { Codec<Binding>::Remap(v.call, ctx); }
    static constexpr const char* name = "animation binding";
};

template <> struct Codec<AnimationEventBinding> {
    static void Read(const JsonReader& j, AnimationEventBinding& v, LoadContext& ctx);
    static void Remap(AnimationEventBinding& v, const CopyContext& ctx) {
        Codec<Binding>::Remap(v.call, ctx);
    }
    static constexpr const char* name = "animation event binding";
};

} // namespace bb
