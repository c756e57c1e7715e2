#pragma once
// The recipe of a synthesized clip: chiptune voices (square, triangle, saw, sine, noise) with
// envelopes, either sequenced in tracker-like patterns at a tempo (music, jingles) or placed as free
// layers with a pitch glide (sound effects), or both. RecipeReader reads them from JSON; the format
// is described in docs/audio.md.

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

enum class SynthWave { Square, Triangle, Saw, Sine, Noise };

// How one voice sounds. Times are in seconds, pitches in Hz.
struct SynthInstrument {
    SynthWave wave = SynthWave::Square;
    float duty = 0.5f;         // square: the high part of each cycle, 0.05..0.95
    float attack = 0.005f;     // rise to full level
    float decay = 0.15f;       // fall (exponential) from full level toward `sustain`
    float sustain = 0.6f;      // level held while the note is held, 0..1
    float release = 0.08f;     // linear fall to silence once the note is let go
    float gain = 0.3f;         // loudness in the mix
    float pan = 0;             // -1 left .. 1 right
    float gate = 1;            // part of the written note length that is held, 0..1
    float vibratoDepth = 0;    // semitones
    float vibratoRate = 5.5f;  // Hz
    float vibratoDelay = 0.1f; // from the note's start
    float sweep = 0;           // pitch glide from the note's start, semitones (a kick drum: about -30)
    float sweepTime = 0.08f;
    float arpRate = 0;     // a chord's notes cycled this many times a second; 0 sounds them together
    float cutoff = 0;      // one-pole low-pass on the voice, Hz; 0 leaves it open
    float pitch = 261.63f; // what an "x" in a pattern plays (noise: the rate its value changes)
};

// One note of a pattern: `frequencies` (one, or a chord) from step `step` for `steps` steps.
struct SynthNote {
    int instrument = 0; // index into ClipRecipe::instruments
    int step = 0;
    int steps = 1;
    std::vector<float> frequencies;
};

struct SynthPattern {
    std::string name;
    int steps = 0;
    std::vector<SynthNote> notes;
};

// A free sound: one voice gliding from `from` to `to` Hz over `length` seconds.
struct SynthLayer {
    SynthInstrument voice;
    float start = 0;
    float length = 0.1f;
    float from = 440;
    float to = 440;
    std::vector<float> arpeggio; // semitone offsets cycled at voice.arpRate (empty: none)
};

// Repeats of the whole mix, alternating sides, each `gain` times the one before.
struct SynthEcho {
    float seconds = 0; // 0: no echo
    float gain = 0.35f;
    int taps = 2;
};

struct ClipRecipe {
    std::string name;
    bool loop = false;  // a seamless loop: what rings past the end sounds from the start
    float level = 0.8f; // peak of the finished clip, 0..1 of full scale
    float tempo = 120;  // beats per minute
    int stepsPerBeat = 4;
    std::vector<SynthInstrument> instruments;
    std::vector<SynthPattern> patterns;
    std::vector<int> order; // pattern indices, played in turn
    std::vector<SynthLayer> layers;
    SynthEcho echo;
};

} // namespace bb
