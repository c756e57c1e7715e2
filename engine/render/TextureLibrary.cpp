/*
 * Finds textures by name in two maps: one of finished textures, one of generators that can make
 * them. Get looks in the first, then runs a matching generator and stores its result, so later
 * calls share one texture. The built-ins are ordinary generators, put in place when the generator
 * map is first used, and their painters run later still, on the first access to the pixels.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/render/Texture.h"

#include <cmath>
#include <map>

namespace bb {

namespace {

// A function-local static exists from its first use, whatever the order of static initialisation
// elsewhere. std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    return textures;
}

// The built-ins' colours: dark blue-greys, a warning red, the faint grid.
constexpr Color kCheckerLight = Color::Hex(0x262C3A), kCheckerDark = Color::Hex(0x1A1F2A);
constexpr Color kStripeDark = Color::Hex(0x3A0E16), kStripeRed = Color::Hex(0xFF3B4E);
constexpr Color kGrid = Color::Hex(0x1A2030);

// Small integer hash for the value noise (deterministic across runs).
float Hash(int x, int y) {
    // The unsigned casts make overflow wrap, which is defined, where signed overflow is not.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits over 65535 give 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// A cell's colour follows the parity of its column plus row: (0, 0) is even and dark, (8, 0) is
// odd and light.
void PaintChecker(Texture& t) {
    const Color a = kCheckerLight, b = kCheckerDark;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? a : b);
    }
}

void PaintStripes(Texture& t) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Diagonal bands 16 px apart with a one-pixel soft edge.
            const float u = std::fmod(static_cast<float>(x + y) + 0.5f, 16.0f);
            // x + y is whole, so u falls on halves: 0.5 to 7.5 give k = 1 and 8.5 to 15.5 give 0.
            // The period of 16 divides 64, so the bands join up when the texture repeats.
            const float k =
                std::clamp(std::min(u, 8.0f - u + 0.0f) + 0.5f, 0.0f, 1.0f) * (u < 8.5f ? 1.0f : 0.0f);
            t.SetPixel(x, y, Lerp(kStripeDark, kStripeRed, k));
        }
    }
}

void PaintGradient(Texture& t) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 4; ++x)
            t.SetPixel(x, y, Color{}.WithAlpha(1.0f - y / 63.0f));
    }
}

void PaintNoise(Texture& t) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Two octaves of bilinear value noise on a tiling 8- and 16-cell lattice.
            float v = 0, weight = 0.65f;
            for (int cells : {8, 16}) {
                const float fx = x * cells / 64.0f, fy = y * cells / 64.0f;
                const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                const float tx = fx - ix, ty = fy - iy;
                // The modulo makes the last cell blend towards the first, so the edges tile: with
                // 8 cells, x = 63 lies in cell 7 and its right neighbour 8 becomes 0.
                auto at = [cells](int i, int j) { return Hash(i % cells, j % cells); };
                const float top = Lerp(at(ix, iy), at(ix + 1, iy), tx);
                const float bottom = Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
                v += weight * Lerp(top, bottom, ty);
                weight = 0.35f;
            }
            // The weights 0.65 and 0.35 add up to 1, so v stays within 0..1 and the grey within
            // 0.35..0.85.
            const float g = 0.35f + 0.5f * v;
            t.SetPixel(x, y, {g, g, g, 1});
        }
    }
}

void PaintDots(Texture& t) {
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The centre lies between pixels: the four middle ones are 0.71 away and get alpha
            // 0.89, their outer neighbours at 1.58 get only 0.02.
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            const float k = std::clamp(1.6f - d, 0.0f, 1.0f);
            t.SetPixel(x, y, kGrid.WithAlpha(k));
        }
    }
}

struct Builtin {
    const char* name;
    int width, height;
    TextureFilter filter;
    void (*paint)(Texture&);
};
constexpr Builtin kBuiltins[] = {
    {"Checker", 64, 64, TextureFilter::Nearest, PaintChecker},
    {"Stripes", 64, 64, TextureFilter::Nearest, PaintStripes},
    {"Gradient", 4, 64, TextureFilter::Linear, PaintGradient},
    {"Noise", 64, 64, TextureFilter::Linear, PaintNoise},
    {"Dots", 32, 32, TextureFilter::Nearest, PaintDots},
};

// Painted when first drawn: a headless run never pays for the pictures.
std::shared_ptr<Texture> MakeBuiltin(const Builtin& b) {
    auto t = Texture::CreatePainted(b.width, b.height, b.name, b.paint);
    t->filter = b.filter;
    return t;
}

std::map<std::string, TextureLibrary::Generator, std::less<>>& Generators() {
    static std::map<std::string, TextureLibrary::Generator, std::less<>> generators = [] {
        std::map<std::string, TextureLibrary::Generator, std::less<>> m;
        // Capturing b by reference holds because it refers to an element of kBuiltins, which lives
        // as long as the program.
        for (const Builtin& b : kBuiltins)
            m.emplace(b.name, [&b] { return MakeBuiltin(b); });
        return m;
    }();
    return generators;
}

} // namespace

std::shared_ptr<Texture> TextureLibrary::Get(std::string_view name) {
    auto& reg = Registry();
    if (auto it = reg.find(name); it != reg.end()) return it->second;
    const auto& generators = Generators();
    const auto generator = generators.find(name);
    if (generator == generators.end()) return nullptr;
    auto t = generator->second();
    // The result is kept, so the generator does not run again for this name until Clear().
    reg.emplace(std::string(name), t);
    return t;
}

bool TextureLibrary::Has(std::string_view name) {
    return Registry().contains(name) || Generators().contains(name);
}

void TextureLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
    // Only later lookups see the new texture; holders of the old one keep it through their
    // shared_ptr.
    Registry()[std::move(name)] = std::move(texture);
}

void TextureLibrary::RegisterGenerator(std::string name, Generator make) {
    // A texture already made under this name stays in the registry and is found first, so the new
    // generator takes effect after Clear().
    Generators()[std::move(name)] = std::move(make);
}

std::vector<std::string> TextureLibrary::GeneratedNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Generators())
        names.push_back(name);
    return names;
}

void TextureLibrary::Clear() {
    // Textures still held elsewhere live on, but the next Get makes a separate one with a new id.
    Registry().clear();
}

} // namespace bb
