/*
 * Reads an animation reference from either a plain string, used for both fields, or an object that
 * spells them out.
 */
#include "engine/animation/AnimationReference.h"

namespace bb {

void Codec<AnimationReference>::Read(const JsonReader& r, AnimationReference& v, LoadContext&) {
    const Json& j = r.json();
    if (j.is_string()) {
        v.name = v.animation = j.get<std::string>();
        return;
    }
    // Requiring exactly two members rejects extra keys, and the lookups run only once both keys
    // are known to exist.
    const bool shaped = j.is_object() && j.size() == 2 && j.contains("name") && j.contains("animation") &&
                        j["name"].is_string() && j["animation"].is_string();
    if (!shaped) r.Fail("expected an animation name or {\"name\": ..., \"animation\": ...}");
    v.name = j["name"].get<std::string>();
    v.animation = j["animation"].get<std::string>();
}

} // namespace bb
