#include "engine/audio/synth/internal/VoiceRenderer.h"

#include <algorithm>
#include <cmath>

namespace bb::internal {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The band-limiting correction of a step at phase 0 (polyBLEP), for phase `t` advancing `dt` a sample.
inline float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// sin(2*pi*p) for p in [0, 1), within 0.1 %.
inline float FastSine(float p) {
    const float x = 1.0f - 2.0f * p; // sin(2*pi*p) = sin(pi*x)
    float y = 4.0f * x * (1.0f - std::fabs(x));
    return 0.225f * (y * std::fabs(y) - y) + y;
}

// Per-frame phase increments: base pitch, glide, arpeggio and vibrato.
void FillIncrements(const VoiceEvent& e, int sampleRate, std::size_t frames, float* inc) {
    const SynthInstrument& in = *e.instrument;
    const float sr = static_cast<float>(sampleRate);
    const float base = e.frequency / sr;
    const bool arp = e.arpRatios.size() > 1 && e.arpRate > 0;
    const std::size_t arpFrames =
        arp ? std::max<std::size_t>(1, static_cast<std::size_t>(sr / e.arpRate)) : 0;
    const float glideStep =
        e.glideFrames > 0
            ? static_cast<float>(std::pow(2.0, e.glideSemitones / 12.0 / static_cast<double>(e.glideFrames)))
            : 1.0f;
    const std::size_t glideEnd = std::min(e.glideFrames, frames);
    float glide = 1.0f;
    if (arp) {
        // One run of frames per arpeggio note, cycling through the ratios.
        std::size_t note = 0;
        for (std::size_t i = 0; i < frames; i += arpFrames) {
            const float step = base * e.arpRatios[note];
            note = note + 1 == e.arpRatios.size() ? 0 : note + 1;
            std::fill(inc + i, inc + std::min(frames, i + arpFrames), step);
        }
    } else {
        std::fill(inc, inc + frames, base * (e.arpRatios.empty() ? 1.0f : e.arpRatios[0]));
    }
    // The glide, then its end pitch held.
    for (std::size_t i = 0; i < glideEnd; ++i) {
        inc[i] *= glide;
        glide *= glideStep;
    }
    if (glide != 1.0f) {
        for (std::size_t i = glideEnd; i < frames; ++i)
            inc[i] *= glide;
    }
    if (in.vibratoDepth > 0 && in.vibratoRate > 0) {
        // A rotating phasor gives the sine without a sin() per frame.
        const std::size_t from = static_cast<std::size_t>(std::max(0.0f, in.vibratoDelay) * sr);
        const float amount = in.vibratoDepth * 0.0577623f; // ln(2) / 12: semitones to a ratio, near 1
        const float w = kTwoPi * in.vibratoRate / sr;
        const float c = std::cos(w), s = std::sin(w);
        float re = 1.0f, im = 0.0f;
        for (std::size_t i = from; i < frames; ++i) {
            inc[i] *= 1.0f + amount * im;
            const float nr = re * c - im * s;
            im = re * s + im * c;
            re = nr;
        }
    }
}

// Phases advance by at most half a cycle a sample (the Nyquist limit), so one subtraction keeps
// them in [0, 1) without a floor() per sample.
void LimitIncrements(std::size_t frames, float* inc) {
    for (std::size_t i = 0; i < frames; ++i)
        inc[i] = std::clamp(inc[i], 0.0f, 0.5f);
}

void Oscillate(const VoiceEvent& e, std::size_t frames, const float* inc, float* out) {
    const SynthInstrument& in = *e.instrument;
    float phase = 0.0f;
    switch (in.wave) {
    case SynthWave::Square: {
        const float duty = std::clamp(in.duty, 0.05f, 0.95f);
        const float dc = 2.0f * duty - 1.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            const float dt = std::min(inc[i], 0.5f);
            float v = phase < duty ? 1.0f : -1.0f;
            v += Blep(phase, dt);
            float fall = phase + 1.0f - duty;
            if (fall >= 1.0f) fall -= 1.0f;
            v -= Blep(fall, dt);
            out[i] = v - dc;
            phase += inc[i];
            if (phase >= 1.0f) phase -= 1.0f;
        }
        break;
    }
    case SynthWave::Saw:
        for (std::size_t i = 0; i < frames; ++i) {
            const float dt = std::min(inc[i], 0.5f);
            out[i] = 2.0f * phase - 1.0f - Blep(phase, dt);
            phase += inc[i];
            if (phase >= 1.0f) phase -= 1.0f;
        }
        break;
    case SynthWave::Triangle:
        phase = 0.25f; // starts at zero, rising
        for (std::size_t i = 0; i < frames; ++i) {
            out[i] = 1.0f - 4.0f * std::fabs(phase - 0.5f);
            phase += inc[i];
            if (phase >= 1.0f) phase -= 1.0f;
        }
        break;
    case SynthWave::Sine:
        for (std::size_t i = 0; i < frames; ++i) {
            out[i] = FastSine(phase);
            phase += inc[i];
            if (phase >= 1.0f) phase -= 1.0f;
        }
        break;
    case SynthWave::Noise: {
        std::uint32_t state = e.seed ? e.seed : 0x9E3779B9u;
        float value = 0.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            phase += inc[i];
            if (phase >= 1.0f) {
                phase -= 1.0f;
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                value = static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
            }
            out[i] = value;
        }
        break;
    }
    }
}

void LowPass(float cutoff, int sampleRate, std::size_t frames, float* buf) {
    if (cutoff <= 0 || cutoff >= sampleRate * 0.5f) return;
    const float a = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
    // y[n] = b y[n-1] + a x[n], four samples at a time: each output is written from the last one of
    // the previous group, so the loop-carried chain is one multiply-add per four samples.
    const float b = 1.0f - a, b2 = b * b, b3 = b2 * b, b4 = b2 * b2;
    float y = 0.0f;
    std::size_t i = 0;
    for (; i + 4 <= frames; i += 4) {
        const float x0 = a * buf[i], x1 = a * buf[i + 1], x2 = a * buf[i + 2], x3 = a * buf[i + 3];
        buf[i] = b * y + x0;
        buf[i + 1] = b2 * y + (b * x0 + x1);
        buf[i + 2] = b3 * y + (b2 * x0 + b * x1 + x2);
        y = b4 * y + (b3 * x0 + b2 * x1 + b * x2 + x3);
        buf[i + 3] = y;
    }
    for (; i < frames; ++i) {
        y += a * (buf[i] - y);
        buf[i] = y;
    }
}

// Attack (linear), decay (exponential toward sustain) while held, then a linear release.
void Envelope(const SynthInstrument& in, std::size_t hold, std::size_t frames, int sampleRate, float* buf) {
    const float sr = static_cast<float>(sampleRate);
    const std::size_t attack = static_cast<std::size_t>(std::max(0.0f, in.attack) * sr);
    const float sustain = std::clamp(in.sustain, 0.0f, 1.0f);
    // The decay covers about 98 % of the way to the sustain level in `decay` seconds.
    const float k = in.decay > 0 ? std::exp(-4.0f / (in.decay * sr)) : 0.0f;
    const float gain = in.gain;
    float level = 0.0f;
    float over = 1.0f - sustain; // how far above the sustain level the decay still is
    std::size_t i = 0;
    const std::size_t attackEnd = std::min(attack, hold);
    const float attackStep = attack > 0 ? 1.0f / static_cast<float>(attack) : 0.0f;
    for (; i < attackEnd; ++i) {
        level = static_cast<float>(i + 1) * attackStep;
        buf[i] *= level * gain;
    }
    // The decay four frames at a time, four chains a frame apart, so no multiply waits on the last.
    const float k2 = k * k, k4 = k2 * k2;
    float o0 = over, o1 = over * k, o2 = over * k2, o3 = over * k2 * k;
    for (; i + 4 <= hold; i += 4) {
        buf[i] *= (sustain + o0) * gain;
        buf[i + 1] *= (sustain + o1) * gain;
        buf[i + 2] *= (sustain + o2) * gain;
        buf[i + 3] *= (sustain + o3) * gain;
        level = sustain + o3;
        o0 *= k4, o1 *= k4, o2 *= k4, o3 *= k4;
    }
    over = o0;
    for (; i < hold; ++i) {
        level = sustain + over;
        buf[i] *= level * gain;
        over *= k;
    }
    const std::size_t release = frames - hold;
    const float startLevel = level;
    const float releaseStep = release > 0 ? 1.0f / static_cast<float>(release) : 0.0f;
    for (std::size_t r = 0; r < release; ++r, ++i) {
        const float t = 1.0f - static_cast<float>(r + 1) * releaseStep;
        buf[i] *= startLevel * t * gain;
    }
}

} // namespace

std::size_t VoiceFrames(const VoiceEvent& event, int sampleRate) {
    const float release = std::max(0.0f, event.instrument->release);
    return event.holdFrames + static_cast<std::size_t>(release * static_cast<float>(sampleRate));
}

void RenderVoice(const VoiceEvent& event, int sampleRate, std::vector<float>& out,
                 std::vector<float>& scratch) {
    const std::size_t frames = VoiceFrames(event, sampleRate);
    out.resize(frames);
    scratch.resize(frames);
    FillIncrements(event, sampleRate, frames, scratch.data());
    LimitIncrements(frames, scratch.data());
    Oscillate(event, frames, scratch.data(), out.data());
    LowPass(event.instrument->cutoff, sampleRate, frames, out.data());
    Envelope(*event.instrument, std::min(event.holdFrames, frames), frames, sampleRate, out.data());
}

} // namespace bb::internal
