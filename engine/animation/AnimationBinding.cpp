#include "engine/animation/AnimationBinding.h"

#include "engine/animation/internal/OperationCheck.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace bb {

namespace {
// Runs `read` with ctx.field pointing at member `key`.
template <class F> bool InMember(LoadContext& ctx, const char* key, F read) {
    const std::string field = ctx.field;
    ctx.field = field + "." + key;
    const bool ok = read();
    ctx.field = field;
    return ok;
}

bool ReadOptionalName(const Json& j, const char* key, std::string& out, LoadContext& ctx) {
    if (!j.contains(key)) return true;
    return InMember(ctx, key, [&] { return Codec<std::string>::Read(j[key], out, ctx); });
}

// Fails on the first key of `j` that is not in `allowed`.
bool CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, LoadContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        return InMember(ctx, it.key().c_str(), [&] { return ctx.Fail("unknown key"), false; });
    }
    return true;
}

bool ReadCall(const Json& j, Binding& call, LoadContext& ctx) {
    if (!j.contains("call")) return ctx.Fail("missing \"call\": [\"objectId\", \"Type.Operation\"]"), false;
    return InMember(ctx, "call", [&] {
        if (!j["call"].is_array()) return ctx.Fail("expected [\"objectId\", \"Type.Operation\"]"), false;
        if (!Codec<Binding>::Read(j["call"], call, ctx)) return false;
        if (std::string problem = internal::CheckOperation(call.operation); !problem.empty()) {
            return ctx.Fail(problem), false;
        }
        return true;
    });
}

bool ExpectObject(const Json& j, const char* shape, LoadContext& ctx) {
    if (j.is_object()) return true;
    ctx.Fail(std::string("expected ") + shape);
    return false;
}
} // namespace

bool Codec<AnimationBinding>::Read(const Json& j, AnimationBinding& v, LoadContext& ctx) {
    v = {};
    return ExpectObject(j, "{\"animation\": ..., \"call\": [\"objectId\", \"Type.Operation\"]}", ctx) &&
           CheckKeys(j, {"animation", "call", "comment"}, ctx) &&
           ReadOptionalName(j, "animation", v.animation, ctx) && ReadCall(j, v.call, ctx);
}

bool Codec<AnimationEventBinding>::Read(const Json& j, AnimationEventBinding& v, LoadContext& ctx) {
    v = {};
    if (!ExpectObject(j, "{\"event\": ..., \"call\": [\"objectId\", \"Type.Operation\"]}", ctx) ||
        !CheckKeys(j, {"event", "animation", "call", "comment"}, ctx) ||
        !ReadOptionalName(j, "event", v.event, ctx) || !ReadOptionalName(j, "animation", v.animation, ctx)) {
        return false;
    }
    if (v.event.empty()) return ctx.Fail("an event binding needs \"event\""), false;
    return ReadCall(j, v.call, ctx);
}

} // namespace bb
