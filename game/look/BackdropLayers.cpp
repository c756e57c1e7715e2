#include "game/look/BackdropLayers.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr int kBands = 12;
constexpr int kMotes = 26;

// A small generator of its own, so the look never draws from the game's random numbers.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    float Unit() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Unit() * static_cast<float>(hi - lo + 1)) % (hi - lo + 1);
    }

private:
    std::uint32_t m_state;
};

bb::Color Mix(bb::Color a, bb::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The gradient's colour at height y (units from the centre) of a room `height` tall.
bb::Color GradientAt(const AreaStyle& s, float y, float height) {
    const float t = std::clamp(0.5f - y / height, 0.0f, 1.0f); // 0 at the top
    return Mix(s.gradientTop, s.gradientLow, t);
}

class Builder {
public:
    Builder(std::uint32_t seed, const AreaStyle& style, bb::Vec2 size)
        : m_dice(seed), m_s(style), m_size(size) {}

    BackdropLayers Build() {
        Gradient();
        Pillars();
        // Shapes reach past the room's sides a little, so the edges hold something once the layer moves.
        const float half = m_size.x / 2 + 2;
        for (float x = -half; x < half;) {
            const float width = m_dice.Range(1.4f, 2.4f);
            if (m_dice.Unit() < 0.55f) Rack(x, width);
            x += width + m_dice.Range(0.8f, 3.2f);
        }
        for (int i = m_dice.Int(1, 2); i > 0; --i)
            Bus();
        for (int i = m_dice.Int(3, 5); i > 0; --i)
            Trace();
        Dust();
        return std::move(m_layers);
    }

private:
    // A colour `t` of the way from the gradient behind `rect` to `to`.
    bb::Color Over(const bb::Rect& rect, bb::Color to, float t) const {
        return Mix(GradientAt(m_s, rect.y + rect.height / 2, m_size.y), to, t);
    }

    void Gradient() {
        const float band = m_size.y / kBands;
        for (int i = 0; i < kBands; ++i) {
            const float top = m_size.y / 2 - i * band;
            m_layers.gradient.push_back(
                {{-m_size.x / 2, top - band, m_size.x, band}, GradientAt(m_s, top - band / 2, m_size.y)});
        }
    }

    // Broad dim columns, band by band a touch lighter than the gradient behind them.
    void Pillars() {
        for (int i = m_dice.Int(1, 2); i > 0; --i) {
            const float width = m_dice.Range(1.2f, 2.6f);
            const float x = m_dice.Range(-m_size.x / 2, m_size.x / 2 - width);
            for (const BackdropLayers::Piece& band : m_layers.gradient)
                m_layers.far.push_back(
                    {{x, band.rect.y, width, band.rect.height}, Mix(band.color, m_s.farShape, 0.45f)});
        }
    }

    void Rack(float x, float width) {
        const float height = m_dice.Range(3.5f, 8.5f);
        const bb::Rect body{x, -m_size.y / 2, width, height};
        const bb::Color rack = Over(body, m_s.farShape, 0.8f);
        m_layers.middle.push_back({body, rack});
        // A lighter cap, then slots: faint darker lines across the rack, a few lit.
        m_layers.middle.push_back({{x, body.yMax() - 0.06f, width, 0.06f}, Mix(rack, m_s.farLight, 0.35f)});
        for (float y = body.y + 0.5f; y < body.yMax() - 0.3f; y += m_dice.Range(0.45f, 0.75f)) {
            const bb::Rect slot{x + 0.15f, y, width - 0.3f, 0.06f};
            m_layers.middle.push_back({slot, Mix(rack, m_s.lip, 0.3f)});
            if (m_dice.Unit() < 0.3f)
                m_layers.middle.push_back({{x + width - 0.35f, y + 0.1f, 0.08f, 0.08f}, m_s.farLight});
        }
    }

    void Bus() {
        const float y = m_dice.Range(-1.0f, m_size.y / 2 - 1.5f);
        const bb::Rect line{-m_size.x / 2 - 2, y, m_size.x + 4, 0.07f};
        m_layers.middle.push_back({line, Over(line, m_s.farShape, 0.9f)});
        for (float x = line.x + m_dice.Range(0.5f, 2); x < line.xMax(); x += m_dice.Range(1.5f, 4))
            m_layers.middle.push_back({{x, y - 0.07f, 0.2f, 0.2f}, Over(line, m_s.farLight, 0.6f)});
    }

    // An L-shaped trace: along, then up or down, then along, ending in a pad.
    void Trace() {
        float x = m_dice.Range(-m_size.x / 2, m_size.x / 2), y = m_dice.Range(-2.0f, m_size.y / 2 - 1);
        const float w = 0.05f;
        const float run1 = m_dice.Range(1, 4), drop = m_dice.Range(-2.5f, 2.5f), run2 = m_dice.Range(1, 3);
        const bb::Color c = Over({x, y, 0, 0}, m_s.farShape, 0.95f);
        m_layers.middle.push_back({{x, y, run1, w}, c});
        x += run1;
        m_layers.middle.push_back({{x, std::min(y, y + drop), w, std::fabs(drop) + w}, c});
        y += drop;
        m_layers.middle.push_back({{x, y, run2, w}, c});
        m_layers.middle.push_back(
            {{x + run2 - 0.06f, y - 0.06f, 0.17f, 0.17f}, Over({x, y, 0, 0}, m_s.farLight, 0.5f)});
    }

    void Dust() {
        for (int i = 0; i < kMotes; ++i) {
            m_layers.dust.push_back(
                {{m_dice.Range(-m_size.x / 2, m_size.x / 2), m_dice.Range(-m_size.y / 2, m_size.y / 2)},
                 m_dice.Range(0.07f, 0.2f),
                 m_dice.Range(0, 6.2831853f),
                 m_dice.Range(0.15f, 0.45f)});
        }
    }

    Dice m_dice;
    const AreaStyle& m_s;
    bb::Vec2 m_size;
    BackdropLayers m_layers;
};
} // namespace

BackdropLayers BackdropLayers::Generate(std::uint32_t seed, const AreaStyle& style, bb::Vec2 size) {
    return Builder(seed, style, size).Build();
}

} // namespace game
