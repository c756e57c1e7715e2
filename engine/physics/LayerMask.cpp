/*
 * Turns layer names into mask bits, and indices into names, through the current engine's project
 * settings, which are looked up on each call. With no current engine a name resolves to -1 and an
 * index to an empty string. An unknown name costs GetMask only that one layer, while the
 * scene-file reader reports it as a failure.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/io/Log.h"

namespace bb {

namespace {
const ProjectSettings* CurrentSettings() {
    Engine* engine = Engine::Current();
    return engine ? &engine->projectSettings() : nullptr;
}
} // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask: no layer named \"{}\"", name);
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; a repeated name sets the same bit again.
        mask.value |= 1u << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    const ProjectSettings* settings = CurrentSettings();
    return settings ? settings->NameToLayer(name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    const ProjectSettings* settings = CurrentSettings();
    return settings ? settings->LayerToName(layer) : std::string();
}

void Codec<LayerMask>::Read(const JsonReader& j, LayerMask& v, LoadContext&) {
    // An integer is the mask's bits as they stand (-1: every layer).
    if (j.json().is_number_integer()) {
        // The cast keeps the low 32 bits, so -1 becomes 0xFFFFFFFF.
        v = LayerMask(static_cast<std::uint32_t>(j.json().get<std::int64_t>()));
        return;
    }
    if (!j.json().is_array()) j.Fail("expected a list of layer names or an integer");
    const ProjectSettings* settings = CurrentSettings();
    LayerMask mask;
    for (const Json& entry : j.json()) {
        if (!entry.is_string()) j.Fail("expected a list of layer names");
        const std::string name = entry.get<std::string>();
        const int layer = settings ? settings->NameToLayer(name) : -1;
        if (layer < 0) j.Fail("no layer named \"" + name + "\" in project.json");
        mask.value |= 1u << layer;
    }
    v = mask;
}

} // namespace bb
