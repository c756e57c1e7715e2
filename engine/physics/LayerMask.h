#pragma once
// LayerMask: a set of physics layers (bit n = layer n of assets/project.json), for ray casts and
// overlap queries. Scene files write one as a list of layer names (["Ground", "Trap"]) or an integer.

#include "engine/core/Codec.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bb {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}
    // Every layer.
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    // The named layers of the current engine's project settings; an unknown name is logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // The index of a layer of the current engine's project settings, or -1.
    static int NameToLayer(std::string_view name);
    // The name of layer `layer` (empty for an unnamed or out-of-range layer).
    static std::string LayerToName(int layer);

    // True if layer `layer` (0..31) is in the mask.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

template <> struct Codec<LayerMask> {
    // A list of layer names (of the current engine's project) or an integer bit set.
    static void Read(const JsonReader& j, LayerMask& v, LoadContext& ctx);
    static void Remap(LayerMask&, const CopyContext&) {}
    static constexpr const char* name = "LayerMask";
};

} // namespace bb
