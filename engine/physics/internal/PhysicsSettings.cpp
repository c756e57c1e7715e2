/*
 * Keeps the layer collision matrix as one bit mask per layer and reads the physics settings from
 * the project's JSON. FromProject starts from the defaults, takes gravity, then walks the ignore
 * list and clears the listed layer pairs through SetCollide. Errors from the separate parts are
 * gathered in `errors`, and the settings read so far are still returned.
 */
#include "engine/physics/internal/PhysicsSettings.h"

#include "engine/core/ProjectSettings.h"

#include <cmath>
#include <fmt/format.h>
#include <functional>

namespace bb::internal {

// Bit b of masks[a] says whether the two layers touch: with masks[2] = 5, layer 2 meets layers 0
// and 2 only. A layer out of range touches nothing.
bool PhysicsSettings::Collide(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (masks[a] >> b) & 1u;
}

void PhysicsSettings::SetCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    const auto bitA = static_cast<std::uint16_t>(1u << a);
    const auto bitB = static_cast<std::uint16_t>(1u << b);
    // Both masks change together, which keeps Collide(a, b) equal to Collide(b, a).
    if (collide) {
        masks[a] |= bitB;
        masks[b] |= bitA;
    } else {
        masks[a] &= static_cast<std::uint16_t>(~bitB);
        masks[b] &= static_cast<std::uint16_t>(~bitA);
    }
}

namespace {

// A layer name, or "*" for every layer: adds them to `layers`.
void ReadLayerSet(const JsonReader& j, const ProjectSettings& project, std::vector<int>& layers) {
    if (!j.json().is_string()) j.Fail("a layer must be a name or \"*\"");
    const std::string name = j.json().get<std::string>();
    if (name == "*") {
        for (int i = 0; i < PhysicsSettings::kLayers; ++i)
            layers.push_back(i);
        return;
    }
    const int layer = project.NameToLayer(name);
    if (layer < 0) j.Fail("no layer named \"" + name + "\"");
    layers.push_back(layer);
}

// Beyond this the physics world asserts (1e39 reads as infinity); real gravities are tens of units.
constexpr double kMaxGravity = 1e6;

Vec2 ReadGravity(const JsonReader& g) {
    const nlohmann::json& j = g.json();
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        g.Fail("expected a list of 2 numbers");
    }
    for (const auto& component : j) {
        // Checked as a double, because 1e39 is still finite here but would overflow the float
        // returned below.
        const double v = component.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > kMaxGravity)
            g.Fail(fmt::format("expected numbers within +-{:g}, found {}", kMaxGravity, component.dump()));
    }
    return {j[0].get<float>(), j[1].get<float>()};
}

} // namespace

PhysicsSettings PhysicsSettings::FromProject(const ProjectSettings& project,
                                             std::vector<std::string>& errors) {
    PhysicsSettings s;
    // Each part is read on its own: a bad one is reported and skipped, the rest still applies.
    const auto read = [&errors](const std::function<void()>& part) {
        if (ReadStatus status = ReadJson(part); !status) errors.push_back(status.message());
    };
    const JsonReader root = project.reader();
    if (root.Has("gravity")) read([&] { s.gravity = ReadGravity(root["gravity"]); });
    const JsonReader matrix = root["collisionMatrix"];
    if (!matrix.present()) return s;
    if (!matrix.json().is_object()) {
        // Object() is called only for the error it reports about the wrong type; gravity read
        // above is kept.
        read([&] { matrix.Object(); });
        return s;
    }
    // An unknown key is reported, yet the ignore list is still read.
    read([&] { matrix.OnlyKeys({"ignore"}); });
    const JsonReader ignore = matrix["ignore"];
    if (!ignore.present()) return s;
    if (!ignore.json().is_array()) {
        read([&] { ignore.Fail("expected a list of [layer, layer] pairs"); });
        return s;
    }
    for (std::size_t i = 0; i < ignore.size(); ++i) {
        // Each entry has its own read, so a bad one does not stop those after it.
        read([&] {
            const JsonReader pair = ignore[i];
            if (!pair.json().is_array() || pair.size() != 2) pair.Fail("expected [layer, layer]");
            std::vector<int> first, second;
            ReadLayerSet(pair[0], project, first);
            ReadLayerSet(pair[1], project, second);
            // Clears every combination of the two sets: a layer paired with "*" stops touching all
            // layers, itself included.
            for (int a : first) {
                for (int b : second)
                    s.SetCollide(a, b, false);
            }
        });
    }
    return s;
}

} // namespace bb::internal
