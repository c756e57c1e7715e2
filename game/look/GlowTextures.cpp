#include "game/look/GlowTextures.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game::GlowTextures {

namespace {

// `falloff(u, v)` (u, v in -1..1 across the image) gives the alpha of white. Painted when first
// drawn, so a headless run never pays for it.
template <class Falloff>
std::shared_ptr<bb::Texture> Make(const char* name, int width, int height, Falloff falloff) {
    auto t = bb::Texture::CreatePainted(width, height, name, [width, height, falloff](bb::Texture& out) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float u = (x + 0.5f) / width * 2 - 1, v = (y + 0.5f) / height * 2 - 1;
                out.SetPixel(x, y, {1, 1, 1, std::clamp(falloff(u, v), 0.0f, 1.0f)});
            }
        }
    });
    t->filter = bb::TextureFilter::Linear;
    return t;
}

std::shared_ptr<bb::Texture> Disc() {
    return Make(kDisc, 64, 64, [](float u, float v) {
        const float r = std::min(1.0f, std::hypot(u, v));
        return (1 - r) * (1 - r);
    });
}

std::shared_ptr<bb::Texture> Ring() {
    return Make(kRing, 96, 96, [](float u, float v) {
        const float d = (std::hypot(u, v) - 0.68f) / 0.26f;
        return std::exp(-d * d * 2.2f) * (std::hypot(u, v) < 1 ? 1.0f : 0.0f);
    });
}

// Alpha of a streak at `along` (-1..1 along its length) and `across` (-1..1 across it).
float StreakAlpha(float along, float across) {
    const float a = std::max(0.0f, 1 - std::fabs(across));
    return a * a * std::clamp((1 - std::fabs(along)) * 5, 0.0f, 1.0f);
}

std::shared_ptr<bb::Texture> Streak() {
    return Make(kStreak, 128, 32, [](float u, float v) { return StreakAlpha(u, v); });
}

std::shared_ptr<bb::Texture> StreakUp() {
    return Make(kStreakUp, 32, 128, [](float u, float v) { return StreakAlpha(v, u); });
}

} // namespace

void Register() {
    bb::TextureLibrary::RegisterGenerator(kDisc, Disc);
    bb::TextureLibrary::RegisterGenerator(kRing, Ring);
    bb::TextureLibrary::RegisterGenerator(kStreak, Streak);
    bb::TextureLibrary::RegisterGenerator(kStreakUp, StreakUp);
}

namespace {
[[maybe_unused]] const bool kRegistered = (Register(), true);
} // namespace

} // namespace game::GlowTextures
