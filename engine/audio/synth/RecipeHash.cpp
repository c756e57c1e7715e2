/*
 * Feeds a clip recipe field by field into a running 64-bit hash, with one Add overload for each
 * nested type. The field lists are written by hand, and the clip cache builds its key from the
 * result: a field that shapes the sound but is missing here would let a changed recipe find its
 * old clip. Changing the order of the calls changes the digests, so clips already cached would be
 * rendered again.
 */
#include "engine/audio/synth/RecipeHash.h"

#include <bit>
#include <string_view>

namespace bb {

namespace {

class Digest {
public:
    // One FNV-1a step per byte: XOR first, then multiply by the prime.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash ^= p[i];
            m_hash *= 0x100000001b3ull;
        }
    }
    // Integers are widened to 64 bits, so each adds eight bytes whatever its own type.
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    // By bit pattern: two recipes that differ in any value differ here.
    void Float(float v) { Int(std::bit_cast<std::uint32_t>(v)); }
    // The length goes first, so that "ab" followed by "c" differs from "a" followed by "bc".
    void Text(std::string_view s) {
        Int(static_cast<std::int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    // The count keeps neighbouring lists apart: a value moved from the end of one list to the
    // start of the next changes the digest.
    template <class T, class Fn> void List(const std::vector<T>& items, Fn&& each) {
        Int(static_cast<std::int64_t>(items.size()));
        for (const T& item : items)
            each(item);
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

// A new instrument field that affects the sound must join this list.
void Add(Digest& d, const SynthInstrument& in) {
    d.Int(static_cast<int>(in.wave));
    for (float v :
         {in.duty, in.attack, in.decay, in.sustain, in.release, in.gain, in.pan, in.gate, in.vibratoDepth,
          in.vibratoRate, in.vibratoDelay, in.sweep, in.sweepTime, in.arpRate, in.cutoff, in.pitch})
        d.Float(v);
}

void Add(Digest& d, const SynthPattern& p) {
    d.Text(p.name);
    d.Int(p.steps);
    d.List(p.notes, [&](const SynthNote& n) {
        d.Int(n.instrument);
        d.Int(n.step);
        d.Int(n.steps);
        d.List(n.frequencies, [&](float f) { d.Float(f); });
    });
}

void Add(Digest& d, const SynthLayer& layer) {
    Add(d, layer.voice);
    for (float v : {layer.start, layer.length, layer.from, layer.to})
        d.Float(v);
    d.List(layer.arpeggio, [&](float semis) { d.Float(semis); });
}

} // namespace

std::uint64_t RecipeHash(const ClipRecipe& r) {
    Digest d;
    d.Text(r.name);
    d.Int(r.loop ? 1 : 0);
    d.Float(r.level);
    d.Float(r.tempo);
    d.Int(r.stepsPerBeat);
    d.List(r.instruments, [&](const SynthInstrument& in) { Add(d, in); });
    d.List(r.patterns, [&](const SynthPattern& p) { Add(d, p); });
    d.List(r.order, [&](int index) { d.Int(index); });
    d.List(r.layers, [&](const SynthLayer& layer) { Add(d, layer); });
    d.Float(r.echo.seconds);
    d.Float(r.echo.gain);
    d.Int(r.echo.taps);
    return d.value();
}

} // namespace bb
