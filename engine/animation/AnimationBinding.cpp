/*
 * Reads the JSON objects that tie an animation or an event to a call on an object. Both readers
 * clear the target, check the shape and the permitted keys, take the names, then pass "call" to
 * one shared helper, which decodes it and checks its operation.
 */
#include "engine/animation/AnimationBinding.h"

#include "engine/animation/internal/OperationCheck.h"

#include <string>

namespace bb {

namespace {
void ReadCall(const JsonReader& j, Binding& call, LoadContext& ctx) {
    if (!j.Has("call")) j.Fail("missing \"call\": [\"objectId\", \"Type.Operation\"]");
    const JsonReader c = j["call"];
    if (!c.json().is_array()) c.Fail("expected [\"objectId\", \"Type.Operation\"]");
    Codec<Binding>::Read(c, call, ctx);
    // An empty result means the operation was accepted; other text is the reason, reported at the
    // "call" array.
    if (std::string problem = internal::CheckOperation(call.operation); !problem.empty()) c.Fail(problem);
}

std::string OptionalName(const JsonReader& j, const char* key) {
    return j.Optional(key, std::string{}, [](const JsonReader& name) { return name.String(); });
}

void ExpectObject(const JsonReader& j, const char* shape) {
    if (!j.json().is_object()) j.Fail(std::string("expected ") + shape);
}
} // namespace

void Codec<AnimationBinding>::Read(const JsonReader& j, AnimationBinding& v, LoadContext& ctx) {
    // Clears values left from an earlier read.
    v = {};
    ExpectObject(j, "{\"animation\": ..., \"call\": [\"objectId\", \"Type.Operation\"]}");
    j.OnlyKeys({"animation", "call", "comment"});
    v.animation = OptionalName(j, "animation");
    ReadCall(j, v.call, ctx);
}

void Codec<AnimationEventBinding>::Read(const JsonReader& j, AnimationEventBinding& v, LoadContext& ctx) {
    v = {};
    ExpectObject(j, "{\"event\": ..., \"call\": [\"objectId\", \"Type.Operation\"]}");
    j.OnlyKeys({"event", "animation", "call", "comment"});
    v.event = OptionalName(j, "event");
    v.animation = OptionalName(j, "animation");
    // Catches a missing "event" too, since OptionalName returns an empty string for it;
    // "animation" may stay empty.
    if (v.event.empty()) j.Fail("an event binding needs \"event\"");
    ReadCall(j, v.call, ctx);
}

} // namespace bb
