#include "engine/core/Codec.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

#include <charconv>

namespace bb {

void LoadContext::Fail(const std::string& message) {
    std::string where = file;
    if (!objectId.empty()) where += ": object \"" + objectId + "\"";
    if (!component.empty()) where += ", component " + component;
    if (!field.empty()) where += ", field \"" + field + "\"";
    errors.push_back(where + ": " + message);
}

SceneObject* LoadContext::FindById(const std::string& id) const {
    auto it = objectsById.find(id);
    return it == objectsById.end() ? nullptr : it->second;
}

bool ReadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Fail(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                      : "expected a list of " + std::to_string(minCount) + " to " +
                                            std::to_string(maxCount) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Fail("expected numbers only"), false;
        out[i] = j[i].get<float>();
    }
    return true;
}

namespace {
bool HexByte(std::string_view s, float& out) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + 2, value, 16);
    if (ec != std::errc{} || p != s.data() + 2) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}
} // namespace

bool ReadColor(const Json& j, Color& c, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        Color out;
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        const std::string_view v(s);
        if (shapeOk && HexByte(v.substr(1), out.r) && HexByte(v.substr(3), out.g) &&
            HexByte(v.substr(5), out.b) && (s.size() == 7 || HexByte(v.substr(7), out.a))) {
            c = out;
            return true;
        }
        ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    float f[4] = {c.r, c.g, c.b, 1};
    if (!ReadFloats(j, f, 3, 4, ctx)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

namespace {
// Splits "id/child/path#Type" into the object part and the type part.
void SplitReference(const std::string& ref, std::string& objectPart, std::string& typePart) {
    const std::size_t hash = ref.find('#');
    objectPart = ref.substr(0, hash);
    typePart = hash == std::string::npos ? std::string{} : ref.substr(hash + 1);
}

SceneObject* ResolveObject(const std::string& path, LoadContext& ctx, std::string& error) {
    if (path.rfind("template:", 0) == 0) {
        if (!ctx.templates) {
            error = "templates are not available here";
            return nullptr;
        }
        return ctx.templates->GetTemplate(path.substr(9), error);
    }
    // The longest id prefix wins, so ids may contain '/' themselves.
    for (std::size_t cut = path.size(); cut != std::string::npos && cut > 0; cut = path.rfind('/', cut - 1)) {
        SceneObject* base = ctx.FindById(path.substr(0, cut));
        if (!base) continue;
        if (cut == path.size()) return base;
        if (SceneObject* child = base->FindChild(path.substr(cut + 1))) return child;
        error = "object \"" + path.substr(0, cut) + "\" has no child \"" + path.substr(cut + 1) + "\"";
        return nullptr;
    }
    error = "no object with id \"" + path + "\"";
    return nullptr;
}

// Captures where a reference was read, so its fix-up reports the same place.
struct Place {
    std::string objectId, component, field;
    explicit Place(const LoadContext& ctx)
        : objectId(ctx.objectId), component(ctx.component), field(ctx.field) {}
    void Enter(LoadContext& ctx) const {
        ctx.objectId = objectId;
        ctx.component = component;
        ctx.field = field;
    }
};
} // namespace

void ReadObjectReference(const Json& j, LoadContext& ctx, std::function<void(SceneObject*)> assign) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.Fail("expected an object id or null");
    const std::string ref = j.get<std::string>();
    ctx.fixups.push_back([ref, place = Place(ctx), assign = std::move(assign)](LoadContext& c) {
        place.Enter(c);
        std::string error;
        if (SceneObject* o = ResolveObject(ref, c, error)) {
            assign(o);
        } else {
            c.Fail(error);
        }
    });
}

Component* FindReferencedComponent(SceneObject& object, std::string_view wanted,
                                   const std::function<bool(Component*)>& accept) {
    for (const auto& c : object.components()) {
        if (!accept(c.get())) continue;
        if (wanted.empty() || c->type().IsA(wanted)) return c.get();
    }
    return nullptr;
}

void ReadComponentReference(const Json& j, LoadContext& ctx, const std::function<bool(Component*)>& accept,
                            std::function<void(Component*)> assign) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.Fail("expected \"id\", \"id#Type\" or null");
    std::string objectPart, typePart;
    SplitReference(j.get<std::string>(), objectPart, typePart);
    ctx.fixups.push_back([=, place = Place(ctx), assign = std::move(assign)](LoadContext& c) {
        place.Enter(c);
        std::string error;
        SceneObject* o = ResolveObject(objectPart, c, error);
        if (!o) return c.Fail(error);
        Component* found = FindReferencedComponent(*o, typePart, accept);
        if (!found)
            return c.Fail("object \"" + objectPart + "\" has no matching component" +
                          (typePart.empty() ? std::string{} : " " + typePart));
        assign(found);
    });
}

bool Codec<Ref<SceneObject>>::Read(const Json& j, Ref<SceneObject>& v, LoadContext& ctx) {
    v.reset();
    ReadObjectReference(j, ctx, [&v](SceneObject* o) { v = Ref<SceneObject>(o); });
    return true;
}

void Codec<Ref<SceneObject>>::Remap(Ref<SceneObject>& v, const CopyContext& ctx) {
    if (Object* copy = ctx.CopyOf(v.handle())) v = Ref<SceneObject>(static_cast<SceneObject*>(copy));
}

} // namespace bb
