#pragma once
// Field codecs: how each serialized field type reads from scene JSON and is remapped when an
// object is copied. Read fails through its JsonReader, which names the file, object, component and
// field. Supported: bool, int, float, double, std::string, enums with registered names,
// Vec2, Vec3, Color, Ref<SceneObject>, Ref<component>, std::vector of any of these, and structs
// with a static Describe(StructInfo<S>&).

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bb {

class Component;

// ---- enum names -------------------------------------------------------------------------------
template <class E> struct EnumName {
    E value;
    std::string_view name;
};
template <class E> struct EnumInfo { static constexpr bool known = false; };
// Registers the scene-file names of an enum: BB_ENUM_NAMES(Mode, {Mode::A, "A"}, {Mode::B, "B"});
#define BB_ENUM_NAMES(E, ...)                                                                                \
    template <> struct bb::EnumInfo<E> {                                                                     \
        static constexpr bool known = true;                                                                  \
        static std::span<const bb::EnumName<E>> names() {                                                    \
            static constexpr bb::EnumName<E> table[] = {__VA_ARGS__};                                        \
            return table;                                                                                    \
        }                                                                                                    \
    }

template <class E> std::string_view EnumToName(E value) {
    for (const auto& n : EnumInfo<E>::names()) {
        if (n.value == value) return n.name;
    }
    return {};
}
template <class E> bool EnumFromName(std::string_view name, E& out) {
    for (const auto& n : EnumInfo<E>::names()) {
        if (n.name == name) {
            out = n.value;
            return true;
        }
    }
    return false;
}

template <class S> class StructInfo;

template <class T, class = void> struct Codec; // no codec: a compile error names the field type

// ---- scalars ----------------------------------------------------------------------------------
template <> struct Codec<bool> {
    static void Read(const JsonReader& j, bool& v, LoadContext&) { v = j.Bool(); }
    static void Remap(bool&, const CopyContext&) {}
    static constexpr const char* name = "bool";
};

template <class T> struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const JsonReader& j, T& v, LoadContext&) { v = j.Integer<T>(); }
    static void Remap(T&, const CopyContext&) {}
    static constexpr const char* name = "int";
};

// The largest magnitude a number in a scene may have: positions, sizes, speeds and forces reach
// physics, which asserts on huge or infinite values (1e39 reads as infinity). Rooms are tens of units.
inline constexpr double kMaxSceneNumber = 1e6;

// A number of a scene field: finite and within kMaxSceneNumber, else the load fails naming it.
float SceneNumber(const JsonReader& j, const Json& value);

template <class T> struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const JsonReader& j, T& v, LoadContext&) {
        v = static_cast<T>(SceneNumber(j, j.json()));
    }
    static void Remap(T&, const CopyContext&) {}
    static constexpr const char* name = "float";
};

template <> struct Codec<std::string> {
    static void Read(const JsonReader& j, std::string& v, LoadContext&) { v = j.String(); }
    static void Remap(std::string&, const CopyContext&) {}
    static constexpr const char* name = "string";
};

template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E> && EnumInfo<E>::known>> {
    static void Read(const JsonReader& j, E& v, LoadContext&) {
        if (j.json().is_string() && EnumFromName(j.json().template get<std::string>(), v)) return;
        std::string names;
        for (const auto& n : EnumInfo<E>::names())
            names += (names.empty() ? "" : ", ") + std::string(n.name);
        j.Fail("expected one of: " + names);
    }
    static void Remap(E&, const CopyContext&) {}
    static constexpr const char* name = "enum";
};

// ---- vectors and colours ----------------------------------------------------------------------
// A list of `minCount` to `maxCount` numbers into `out`; the elements past those given keep their values.
void ReadFloats(const JsonReader& j, float* out, std::size_t minCount, std::size_t maxCount);

template <> struct Codec<Vec2> {
    static void Read(const JsonReader& j, Vec2& v, LoadContext&) {
        float f[2] = {v.x, v.y};
        ReadFloats(j, f, 2, 2);
        v = {f[0], f[1]};
    }
    static void Remap(Vec2&, const CopyContext&) {}
    static constexpr const char* name = "Vec2";
};

template <> struct Codec<Vec3> {
    static void Read(const JsonReader& j, Vec3& v, LoadContext&) {
        float f[3] = {v.x, v.y, 0};
        ReadFloats(j, f, 2, 3);
        v = {f[0], f[1], f[2]};
    }
    static void Remap(Vec3&, const CopyContext&) {}
    static constexpr const char* name = "Vec3";
};

// A colour is [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
void ReadColor(const JsonReader& j, Color& c);
template <> struct Codec<Color> {
    static void Read(const JsonReader& j, Color& v, LoadContext&) { ReadColor(j, v); }
    static void Remap(Color&, const CopyContext&) {}
    static constexpr const char* name = "Color";
};

// ---- references -------------------------------------------------------------------------------
// Resolves a scene reference ("id", "id#Type" or "template:Name") once all objects exist.
void ReadObjectReference(const JsonReader& j, LoadContext& ctx, std::function<void(SceneObject*)> assign);
// The component on `object` that `wanted` (a type name, may be empty) and `cast` accept.
Component* FindReferencedComponent(SceneObject& object, std::string_view wanted,
                                   const std::function<bool(Component*)>& cast);
void ReadComponentReference(const JsonReader& j, LoadContext& ctx,
                            const std::function<bool(Component*)>& accept,
                            std::function<void(Component*)> assign);

template <> struct Codec<Ref<SceneObject>> {
    static void Read(const JsonReader& j, Ref<SceneObject>& v, LoadContext& ctx);
    static void Remap(Ref<SceneObject>& v, const CopyContext& ctx);
    static constexpr const char* name = "object";
};

template <class T> struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const JsonReader& j, Ref<T>& v, LoadContext& ctx) {
        v.reset();
        ReadComponentReference(
            j, ctx, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
            [&v](Component* c) { v = Ref<T>(dynamic_cast<T*>(c)); });
    }
    static void Remap(Ref<T>& v, const CopyContext& ctx) {
        if (Object* copy = ctx.CopyOf(v.handle())) v = Ref<T>(dynamic_cast<T*>(copy));
    }
    static constexpr const char* name = "component";
};

// ---- containers -------------------------------------------------------------------------------
template <class T> struct Codec<std::vector<T>> {
    static void Read(const JsonReader& j, std::vector<T>& v, LoadContext& ctx) {
        j.Array();
        // Sized first: deferred reference fix-ups keep pointers to the elements.
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            Codec<T>::Read(j[i], v[i], ctx);
    }
    static void Remap(std::vector<T>& v, const CopyContext& ctx) {
        for (auto& e : v)
            Codec<T>::Remap(e, ctx);
    }
    static constexpr const char* name = "list";
};

template <class S>
concept DescribedStruct = std::is_class_v<S> && requires(StructInfo<S>& info) {
    S::Describe(info);
};

// Reads and remaps the fields of a plain struct that lists them in Describe(StructInfo<S>&).
template <class S> class StructInfo {
public:
    struct Entry {
        std::string name;
        std::function<void(S&, const JsonReader&, LoadContext&)> read;
        std::function<void(S&, const CopyContext&)> remap;
    };
    template <class F> StructInfo& Field(std::string fieldName, F S::*member) {
        m_fields.push_back(
            {std::move(fieldName),
             [member](S& s, const JsonReader& j, LoadContext& ctx) { Codec<F>::Read(j, s.*member, ctx); },
             [member](S& s, const CopyContext& ctx) { Codec<F>::Remap(s.*member, ctx); }});
        return *this;
    }
    const std::vector<Entry>& fields() const { return m_fields; }
    static const StructInfo& Get() {
        static const StructInfo info = [] {
            StructInfo i;
            S::Describe(i);
            return i;
        }();
        return info;
    }

private:
    std::vector<Entry> m_fields;
};

template <DescribedStruct S> struct Codec<S> {
    static void Read(const JsonReader& j, S& v, LoadContext& ctx) {
        j.ForEachMember([&](const std::string& key, const JsonReader& member) {
            const auto* f = Find(key);
            if (!f) member.Fail("unknown field");
            f->read(v, member, ctx);
        });
    }
    static void Remap(S& v, const CopyContext& ctx) {
        for (const auto& f : StructInfo<S>::Get().fields())
            f.remap(v, ctx);
    }
    static const typename StructInfo<S>::Entry* Find(const std::string& key) {
        for (const auto& f : StructInfo<S>::Get().fields()) {
            if (f.name == key) return &f;
        }
        return nullptr;
    }
    static constexpr const char* name = "struct";
};

} // namespace bb
