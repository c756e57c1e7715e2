/*
 * Renders a clip in two stages: each pattern the order uses goes once into a mix of its own, then
 * Assemble adds those mixes at their places, puts the free layers on top, applies the echo and
 * sets the level. Measure follows the same timing with lengths alone, through the shared
 * ClipFrames. RenderAll runs the first stage as one job per pattern across all recipes, and the
 * second as one job per clip once the patterns are done. Instrument and order indices are used
 * without a range check, so a recipe must arrive with valid ones.
 */
#include "engine/audio/synth/Synthesizer.h"

#include "engine/audio/synth/internal/StereoMix.h"
#include "engine/audio/synth/internal/VoiceRenderer.h"
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace bb {

namespace {

using internal::StereoMix;
using internal::VoiceEvent;

constexpr int kRate = AudioClip::kSampleRate;

// Buffers reused from voice to voice. Each RenderPatternMix or Assemble call makes its own, so
// threads never share one.
struct Scratch {
    std::vector<float> voice, work;
};

// Rounds to the nearest frame: 0.1 s is 4410 frames. Negative times count as 0.
std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate + 0.5f);
}

std::size_t StepFrames(const ClipRecipe& r) {
    // Whole frames per step, so every repeat of a pattern lines up to the sample.
    const double frames = kRate * 60.0 / (std::max(1.0f, r.tempo) * std::max(1, r.stepsPerBeat));
    // At tempo 120 with 4 steps a beat this is 5512.5, rounded to 5513 frames. The limits above
    // keep the divisor from reaching zero.
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(frames)));
}

// Hashes two numbers, order included, into a seed. It depends only on positions in the recipe, so
// the samples do not change with the thread or the order in which jobs run.
std::uint32_t Seed(std::size_t a, std::size_t b) {
    std::uint32_t h = 2166136261u;
    for (std::size_t v : {a, b}) {
        h ^= static_cast<std::uint32_t>(v) + 0x9E3779B9u;
        h *= 16777619u;
    }
    // The low bit is set so the seed is never zero.
    return h | 1u;
}

// The voices one pattern note sounds: one per chord note, or one cycling them (arpeggio).
template <class Fn>
void ForEachVoice(const ClipRecipe& r, const SynthNote& note, std::size_t stepFrames, std::uint32_t seed,
                  Fn&& fn) {
    // The event keeps a pointer into the recipe, so it must not outlive it.
    const SynthInstrument& in = r.instruments[static_cast<std::size_t>(note.instrument)];
    VoiceEvent e;
    e.instrument = &in;
    const float gate = std::clamp(in.gate, 0.0f, 1.0f);
    // Two steps of 5513 frames with a gate of 0.5 are held for 5513 frames. A gate of 0 still
    // holds one frame.
    e.holdFrames = std::max<std::size_t>(
        1, static_cast<std::size_t>(static_cast<double>(note.steps * stepFrames) * gate + 0.5));
    e.glideSemitones = in.sweep;
    // Zero frames mean no glide; a sweep with no time still gets one frame.
    e.glideFrames = in.sweep != 0 ? std::max<std::size_t>(1, Frames(in.sweepTime)) : 0;
    e.seed = seed;
    if (note.frequencies.empty()) return;
    // The cycled notes are stored as ratios to the first: 440 and 550 Hz become 1 and 1.25. One
    // voice plays them all, hence the early return.
    if (in.arpRate > 0 && note.frequencies.size() > 1) {
        e.frequency = note.frequencies.front();
        e.arpRate = in.arpRate;
        for (float f : note.frequencies)
            e.arpRatios.push_back(f / e.frequency);
        fn(e);
        return;
    }
    for (std::size_t i = 0; i < note.frequencies.size(); ++i) {
        e.frequency = note.frequencies[i];
        // Gives the notes of a chord different seeds; the first keeps the one passed in.
        e.seed = seed + static_cast<std::uint32_t>(i) * 7919u;
        fn(e);
    }
}

// Where a pattern's notes stop ringing, in frames from its start.
std::size_t PatternEnd(const ClipRecipe& r, const SynthPattern& p, std::size_t stepFrames) {
    // Starts from the written length, so rests at the end of a pattern still count.
    std::size_t end = static_cast<std::size_t>(p.steps) * stepFrames;
    for (const SynthNote& n : p.notes) {
        // Only the length is asked for here, so a fixed seed will do.
        ForEachVoice(r, n, stepFrames, 1, [&](const VoiceEvent& e) {
            end = std::max(end,
                           static_cast<std::size_t>(n.step) * stepFrames + internal::VoiceFrames(e, kRate));
        });
    }
    return end;
}

StereoMix RenderPattern(const ClipRecipe& r, std::size_t index, std::size_t stepFrames, Scratch& s) {
    const SynthPattern& p = r.patterns[index];
    // Does not wrap, even for a loop: notes ringing past the last step are kept, and overlap
    // whatever follows when Assemble adds the pattern. Wrapping happens only in the clip's own
    // mix.
    StereoMix mix(PatternEnd(r, p, stepFrames), false);
    for (std::size_t n = 0; n < p.notes.size(); ++n) {
        const SynthNote& note = p.notes[n];
        const float pan = r.instruments[static_cast<std::size_t>(note.instrument)].pan;
        // Seeded by pattern and note number, so no two notes depend on the order of rendering.
        ForEachVoice(r, note, stepFrames, Seed(index, n), [&](const VoiceEvent& e) {
            internal::RenderVoice(e, kRate, s.voice, s.work);
            mix.AddMono(s.voice.data(), s.voice.size(), static_cast<std::size_t>(note.step) * stepFrames,
                        pan);
        });
    }
    return mix;
}

VoiceEvent LayerEvent(const SynthLayer& layer) {
    VoiceEvent e;
    e.instrument = &layer.voice;
    e.holdFrames = std::max<std::size_t>(1, Frames(layer.length));
    e.frequency = std::max(1.0f, layer.from);
    // The glide as an interval: 440 to 880 Hz gives 12 semitones, 880 to 440 gives -12. Both ends
    // are kept at 1 Hz or more so the logarithm stays finite.
    e.glideSemitones = 12.0f * std::log2(std::max(1.0f, layer.to) / e.frequency);
    // A layer glides over its whole held length, unlike a pattern note, which uses sweepTime.
    e.glideFrames = e.glideSemitones != 0 ? e.holdFrames : 0;
    for (float semis : layer.arpeggio)
        e.arpRatios.push_back(std::exp2(semis / 12.0f));
    e.arpRate = layer.voice.arpRate;
    // A layer's index is not known here, so its start frame and whole starting Hz make the seed.
    e.seed = Seed(Frames(layer.start), static_cast<std::size_t>(layer.from));
    return e;
}

// Which patterns the order plays; each is rendered once, however often it repeats.
std::vector<std::size_t> UsedPatterns(const ClipRecipe& r) {
    // Gives ascending indices without duplicates: an order of 2, 0, 2 yields 0, 2.
    std::vector<bool> used(r.patterns.size(), false);
    for (int index : r.order)
        used[static_cast<std::size_t>(index)] = true;
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) out.push_back(i);
    }
    return out;
}

using PatternMixes = std::vector<std::unique_ptr<StereoMix>>;

std::unique_ptr<StereoMix> RenderPatternMix(const ClipRecipe& r, std::size_t index) {
    Scratch scratch;
    return std::make_unique<StereoMix>(RenderPattern(r, index, StepFrames(r), scratch));
}

// Where each entry of the order starts, in frames: the patterns back to back.
std::vector<std::size_t> OrderStarts(const ClipRecipe& r, std::size_t stepFrames, std::size_t& songFrames) {
    std::vector<std::size_t> starts;
    songFrames = 0;
    for (int index : r.order) {
        // Counts written steps, not ringing: with 16-step patterns of 5513 frames a step, the
        // entries start at 0, 88208 and 176416.
        starts.push_back(songFrames);
        songFrames +=
            static_cast<std::size_t>(r.patterns[static_cast<std::size_t>(index)].steps) * stepFrames;
    }
    return starts;
}

// The clip's length in frames, from where each used pattern stops ringing (patternEnds, by
// pattern index). Rendering and measuring share it, so a measured clip is exactly as long.
std::size_t ClipFrames(const ClipRecipe& r, const std::vector<std::size_t>& patternEnds) {
    std::size_t songFrames = 0;
    const std::vector<std::size_t> starts = OrderStarts(r, StepFrames(r), songFrames);
    // A loop's length leaves out ringing and echo, since those wrap to its start; counting them
    // would put a gap before the repeat.
    std::size_t loopFrames = songFrames;
    std::size_t ringFrames = songFrames; // up to where anything still sounds
    for (std::size_t i = 0; i < r.order.size(); ++i)
        ringFrames = std::max(ringFrames, starts[i] + patternEnds[static_cast<std::size_t>(r.order[i])]);
    for (const SynthLayer& layer : r.layers) {
        const VoiceEvent e = LayerEvent(layer);
        // A layer held past the end of the song lengthens the loop.
        loopFrames = std::max(loopFrames, Frames(layer.start) + e.holdFrames);
        ringFrames = std::max(ringFrames, Frames(layer.start) + internal::VoiceFrames(e, kRate));
    }
    const std::size_t echoFrames = r.echo.seconds > 0 ? Frames(r.echo.seconds) : 0;
    // The last repeat starts this long after the sound it copies: 0.25 s with 2 taps adds 22050
    // frames.
    const std::size_t echoTail = echoFrames * static_cast<std::size_t>(std::max(0, r.echo.taps));
    // At least one frame, so an empty recipe still makes a clip.
    return std::max<std::size_t>(r.loop ? loopFrames : ringFrames + echoTail, 1);
}

// The song from its rendered patterns, then the free layers, the echo and the final level.
AudioClip Assemble(const ClipRecipe& r, const PatternMixes& patterns) {
    Scratch scratch;
    std::size_t songFrames = 0;
    const std::vector<std::size_t> starts = OrderStarts(r, StepFrames(r), songFrames);
    // A rendered mix is exactly as long as PatternEnd says, so this matches what Measure computes.
    // Patterns outside the order have no mix and stay 0, which ClipFrames never reads.
    std::vector<std::size_t> patternEnds(patterns.size(), 0);
    for (std::size_t i = 0; i < patterns.size(); ++i)
        patternEnds[i] = patterns[i] ? patterns[i]->frames() : 0;
    const std::size_t echoFrames = r.echo.seconds > 0 ? Frames(r.echo.seconds) : 0;

    StereoMix mix(ClipFrames(r, patternEnds), r.loop);
    // Not null: the callers render every index in the order through UsedPatterns.
    for (std::size_t i = 0; i < r.order.size(); ++i)
        mix.AddMix(*patterns[static_cast<std::size_t>(r.order[i])], starts[i]);
    for (const SynthLayer& layer : r.layers) {
        const VoiceEvent e = LayerEvent(layer);
        internal::RenderVoice(e, kRate, scratch.voice, scratch.work);
        mix.AddMono(scratch.voice.data(), scratch.voice.size(), Frames(layer.start), layer.voice.pan);
    }
    // After all the adding, so songs and layers both echo, and before Finish, so the peak it
    // measures includes the repeats.
    mix.Echo(echoFrames, r.echo.gain, r.echo.taps);

    AudioClip clip;
    clip.name = r.name;
    clip.loopable = r.loop;
    mix.Finish(r.level, clip.samples);
    return clip;
}

} // namespace

// Finds the pattern ends from the notes alone, where Assemble takes them from the rendered mixes.
// A change to either must keep the two equal.
AudioClip Synthesizer::Measure(const ClipRecipe& r) {
    const std::size_t stepFrames = StepFrames(r);
    std::vector<std::size_t> patternEnds(r.patterns.size(), 0);
    for (std::size_t index : UsedPatterns(r))
        patternEnds[index] = PatternEnd(r, r.patterns[index], stepFrames);
    AudioClip clip;
    clip.name = r.name;
    clip.loopable = r.loop;
    clip.unrenderedFrames = ClipFrames(r, patternEnds);
    return clip;
}

AudioClip Synthesizer::Render(const ClipRecipe& r) {
    // One slot per pattern, used or not, so the recipe's indices work unchanged.
    PatternMixes patterns(r.patterns.size());
    for (std::size_t index : UsedPatterns(r))
        patterns[index] = RenderPatternMix(r, index);
    return Assemble(r, patterns);
}

std::vector<AudioClip> Synthesizer::RenderAll(const std::vector<ClipRecipe>& recipes) {
    // Patterns are the unit of work, so one long song does not keep the other threads waiting.
    struct Job {
        std::size_t recipe, pattern, cost;
    };
    std::vector<Job> jobs;
    // All slots are sized before any thread starts. Each job then writes only its own slot and no
    // vector moves under another thread.
    std::vector<PatternMixes> patterns(recipes.size());
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        patterns[i].resize(recipes[i].patterns.size());
        for (std::size_t p : UsedPatterns(recipes[i])) {
            const SynthPattern& pattern = recipes[i].patterns[p];
            // A rough cost, notes times pattern length in frames. It only sorts the jobs and has
            // no effect on the samples.
            jobs.push_back(
                {i, p,
                 pattern.notes.size() * static_cast<std::size_t>(pattern.steps) * StepFrames(recipes[i])});
        }
    }
    // The costliest first, so none is left for last.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    ParallelFor(jobs.size(), [&](std::size_t k) {
        const Job& job = jobs[k];
        patterns[job.recipe][job.pattern] = RenderPatternMix(recipes[job.recipe], job.pattern);
    });
    std::vector<AudioClip> clips(recipes.size());
    // Needs every pattern of the first pass, so that ParallelFor must have finished all its jobs
    // before this one begins.
    ParallelFor(recipes.size(), [&](std::size_t i) {
        clips[i] = Assemble(recipes[i], patterns[i]);
        // Frees the pattern mixes as soon as their clip is done, which keeps peak memory down.
        patterns[i].clear();
    });
    return clips;
}

} // namespace bb
