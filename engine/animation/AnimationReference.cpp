#include "engine/animation/AnimationReference.h"

namespace bb {

bool Codec<AnimationReference>::Read(const Json& j, AnimationReference& v, LoadContext& ctx) {
    if (j.is_string()) {
        v.name = v.animation = j.get<std::string>();
        return true;
    }
    const bool shaped = j.is_object() && j.size() == 2 && j.contains("name") && j.contains("animation") &&
                        j["name"].is_string() && j["animation"].is_string();
    if (!shaped) {
        ctx.Fail("expected an animation name or {\"name\": ..., \"animation\": ...}");
        return false;
    }
    v.name = j["name"].get<std::string>();
    v.animation = j["animation"].get<std::string>();
    return true;
}

} // namespace bb
