/*
 * Turns scene JSON into numbers, colours and references, reporting bad input through the reader of
 * the field concerned. References load in two steps: reading checks the JSON type and queues a
 * fix-up in the LoadContext, and running the fix-ups later resolves the path and assigns the
 * result. Objects must therefore be in objectsById before the fix-ups run.
 */
#include "engine/core/Codec.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace bb {

SceneObject* LoadContext::FindById(const std::string& id) const {
    auto it = objectsById.find(id);
    return it == objectsById.end() ? nullptr : it->second;
}

// `out` needs room for maxCount floats. With a shorter list the remaining slots keep what the
// caller put there, which is how ReadColor supplies its default alpha.
void ReadFloats(const JsonReader& j, float* out, std::size_t minCount, std::size_t maxCount) {
    const Json& list = j.json();
    if (!list.is_array() || list.size() < minCount || list.size() > maxCount) {
        j.Fail(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                    : "expected a list of " + std::to_string(minCount) + " to " +
                                          std::to_string(maxCount) + " numbers");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number()) j.Fail("expected numbers only");
        out[i] = SceneNumber(j, list[i]);
    }
}

float SceneNumber(const JsonReader& j, const Json& value) {
    if (!value.is_number()) j.Fail("expected a number");
    const double v = value.get<double>();
    // Checked as a double, before narrowing to float. NaN needs the isfinite test because
    // comparing it with the limit is false.
    if (!std::isfinite(v) || std::fabs(v) > kMaxSceneNumber)
        j.Fail(fmt::format("expected a number within +-{:g}, found {}", kMaxSceneNumber, value.dump()));
    return static_cast<float>(v);
}

namespace {
bool HexByte(std::string_view s, float& out) {
    unsigned value = 0;
    // Reads exactly two characters, so the caller must have checked the length. The end pointer
    // test rejects "1G", where parsing stops after one digit; "80" gives 128 / 255, about 0.502.
    auto [p, ec] = std::from_chars(s.data(), s.data() + 2, value, 16);
    if (ec != std::errc{} || p != s.data() + 2) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}
} // namespace

void ReadColor(const JsonReader& j, Color& c) {
    if (j.json().is_string()) {
        const std::string s = j.json().get<std::string>();
        // Filled separately so that a bad digit halfway leaves `c` untouched; with six digits
        // alpha keeps Color's default.
        Color out;
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        const std::string_view v(s);
        if (shapeOk && HexByte(v.substr(1), out.r) && HexByte(v.substr(3), out.g) &&
            HexByte(v.substr(5), out.b) && (s.size() == 7 || HexByte(v.substr(7), out.a))) {
            c = out;
            return;
        }
        j.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // Alpha starts at 1 for a list of three numbers.
    float f[4] = {c.r, c.g, c.b, 1};
    ReadFloats(j, f, 3, 4);
    c = {f[0], f[1], f[2], f[3]};
}

namespace {
// Splits "id/child/path#Type" into the object part and the type part.
void SplitReference(const std::string& ref, std::string& objectPart, std::string& typePart) {
    // The first '#' separates the parts: "door/handle#Button" gives "door/handle" and "Button".
    // Without one, substr takes the whole string and the type is empty.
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
        // 9 is the length of "template:".
        return ctx.templates->GetTemplate(path.substr(9), error);
    }
    // The longest id prefix wins, so ids may contain '/' themselves.
    for (std::size_t cut = path.size(); cut != std::string::npos && cut > 0; cut = path.rfind('/', cut - 1)) {
        SceneObject* base = ctx.FindById(path.substr(0, cut));
        if (!base) continue;
        if (cut == path.size()) return base;
        if (SceneObject* child = base->FindChild(path.substr(cut + 1))) return child;
        // The first prefix that names an object decides; shorter ones are not tried after its
        // child lookup fails.
        error = "object \"" + path.substr(0, cut) + "\" has no child \"" + path.substr(cut + 1) + "\"";
        return nullptr;
    }
    error = "no object with id \"" + path + "\"";
    return nullptr;
}
} // namespace

// The fix-ups keep the field's reader, so a reference that does not resolve is reported where it is.
void ReadObjectReference(const JsonReader& j, LoadContext& ctx, std::function<void(SceneObject*)> assign) {
    if (j.json().is_null()) return;
    if (!j.json().is_string()) j.Fail("expected an object id or null");
    const std::string ref = j.json().get<std::string>();
    // The lambda outlives this call, so it owns copies of the path and the reader.
    ctx.fixups.push_back([ref, place = j, assign = std::move(assign)](LoadContext& c) {
        std::string error;
        SceneObject* o = ResolveObject(ref, c, error);
        if (!o) place.Fail(error);
        assign(o);
    });
}

// Returns the first component that passes `accept` and, if a type is named, is or derives from it;
// order on the object decides between several.
Component* FindReferencedComponent(SceneObject& object, std::string_view wanted,
                                   const std::function<bool(Component*)>& accept) {
    for (const auto& c : object.components()) {
        if (!accept(c.get())) continue;
        if (wanted.empty() || c->type().IsA(wanted)) return c.get();
    }
    return nullptr;
}

void ReadComponentReference(const JsonReader& j, LoadContext& ctx,
                            const std::function<bool(Component*)>& accept,
                            std::function<void(Component*)> assign) {
    if (j.json().is_null()) return;
    if (!j.json().is_string()) j.Fail("expected \"id\", \"id#Type\" or null");
    std::string objectPart, typePart;
    SplitReference(j.json().get<std::string>(), objectPart, typePart);
    // Captures by value for the same reason: the fix-up runs after the parameters and the local
    // strings are gone.
    ctx.fixups.push_back([=, place = j, assign = std::move(assign)](LoadContext& c) {
        std::string error;
        SceneObject* o = ResolveObject(objectPart, c, error);
        if (!o) place.Fail(error);
        Component* found = FindReferencedComponent(*o, typePart, accept);
        if (!found) {
            place.Fail("object \"" + objectPart + "\" has no matching component" +
                       (typePart.empty() ? std::string{} : " " + typePart));
        }
        assign(found);
    });
}

void Codec<Ref<SceneObject>>::Read(const JsonReader& j, Ref<SceneObject>& v, LoadContext& ctx) {
    v.reset();
    // The field is captured by reference, so it must stay at the same address until the fix-ups
    // have run; moving its owner before then would leave the reference dangling.
    ReadObjectReference(j, ctx, [&v](SceneObject* o) { v = Ref<SceneObject>(o); });
}

void Codec<Ref<SceneObject>>::Remap(Ref<SceneObject>& v, const CopyContext& ctx) {
    // A reference to something outside the copied set has no copy and keeps pointing at the
    // original.
    if (Object* copy = ctx.CopyOf(v.handle())) v = Ref<SceneObject>(static_cast<SceneObject*>(copy));
}

} // namespace bb
