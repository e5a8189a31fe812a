/*
 * Turns sound definitions into float samples by summing oscillators, then hands the samples to
 * AudioClip. Render sizes a silent buffer from the definition's length, lets MixLayer add each
 * layer into it, and scales the sum only at the end, since the peak is unknown until the last
 * layer is in. MixLayer walks a layer sample by sample, asking EnvelopeAt for loudness, Oscillator
 * for the wave and FrequencyAt for how far to move the phase. No state outlives a call.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/DefinitionText.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Frequency ratio of a pitch change: 12 steps give 2, -12 give 0.5, 0 gives 1.
double Semitones(double steps) { return std::exp2(steps / 12.0); }

// xorshift32: a tiny generator whose sequence is the same everywhere.
struct NoiseSource {
    uint32_t state;
    // Xorshift can never leave state 0, so a zero seed is swapped for a nonzero constant.
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

// Phase is the place within one cycle, from 0 up to 1. A square with duty 0.25 is high for the
// first quarter; the triangle starts at -1 and peaks at phase 0.5.
float Oscillator(Waveform wave, double phase, float duty, float noiseValue) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square: return phase < duty ? 1.f : -1.f;
        case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Waveform::Noise: return noiseValue;
    }
    return 0.f;
}

// Frequency in hertz at t seconds into the layer, before the note's pitch factor.
double FrequencyAt(const SoundLayer& layer, double t, double duration) {
    const double progress = duration > 0.0 ? std::clamp(t / duration, 0.0, 1.0) : 0.0;
    // From 400 to 100 Hz, the linear slide passes 250 halfway and the other passes 200, falling by
    // equal ratios in equal times. That ratio needs a nonzero start frequency.
    double f =
        layer.slide == FrequencySlide::Linear
            ? layer.frequency + (layer.frequencyEnd - layer.frequency) * progress
            : layer.frequency * std::pow(static_cast<double>(layer.frequencyEnd) / layer.frequency, progress);
    if (!layer.arpeggio.empty() && layer.arpeggioRate > 0.f) {
        // Steps through the offsets in a circle: at rate 10 with three entries, t = 0.35 gives
        // step 3, which wraps to entry 0.
        const auto step = static_cast<size_t>(t * layer.arpeggioRate) % layer.arpeggio.size();
        f *= Semitones(layer.arpeggio[step]);
    }
    if (layer.vibratoDepth > 0.f && layer.vibratoRate > 0.f) {
        f *= Semitones(layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t));
    }
    return f;
}

}  // namespace

float SoundSynth::EnvelopeAt(const SoundEnvelope& envelope, float t, float duration) {
    float attack = envelope.attack, decay = envelope.decay, release = envelope.release;
    const float phases = attack + decay + release;
    // Phases too long for the note shrink in proportion: 0.2, 0.2 and 0.4 s in a 0.4 s note become
    // 0.1, 0.1 and 0.2, leaving no sustain.
    if (phases > duration && phases > 0.f) {
        const float shrink = duration / phases;
        attack *= shrink;
        decay *= shrink;
        release *= shrink;
    }
    if (t < 0.f || t >= duration) return 0.f;
    const float releaseStart = duration - release;
    float level;
    // A zero attack or decay makes its test false, so neither division meets a zero.
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.f - (1.f - envelope.sustain) * (t - attack) / decay;
    } else {
        level = envelope.sustain;
    }
    // Release scales the level reached so far instead of replacing it, so the fade begins without
    // a jump.
    if (t > releaseStart && release > 0.f) level *= (duration - t) / release;
    return level;
}

void SoundSynth::MixLayer(const SoundLayer& layer, const Placement& placement, int sampleRate,
                          std::vector<float>& buffer) {
    // Wrapping takes a remainder by the buffer size, which must not be zero.
    if (buffer.empty()) return;
    const double duration = placement.duration >= 0.f ? placement.duration : layer.duration;
    const auto count = static_cast<size_t>(std::llround(duration * sampleRate));
    const size_t start = placement.startSample + static_cast<size_t>(std::llround(layer.delay * sampleRate));
    const float gain = placement.gain * layer.volume;
    NoiseSource noise(layer.seed);
    float noiseValue = noise.Next();
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = start + i;
        if (at >= buffer.size()) {
            if (!placement.wrap) break;
            at %= buffer.size();
        }
        const double t = static_cast<double>(i) / sampleRate;
        const float level = EnvelopeAt(layer.envelope, static_cast<float>(t), static_cast<float>(duration));
        buffer[at] += gain * level * Oscillator(layer.wave, phase, layer.duty, noiseValue);
        // Adding up the phase, instead of computing it from t, keeps the wave unbroken while the
        // frequency changes. A steady 441 Hz at 44100 samples per second adds 0.01 each time.
        phase += FrequencyAt(layer, t, duration) * placement.pitchFactor / sampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            // Noise holds one random value per cycle, so its frequency sets its colour.
            noiseValue = noise.Next();
        }
    }
}

void SoundSynth::PreventClipping(std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Leaving here also keeps a silent buffer from being divided by zero. A peak of 1.6 turns 0.8
    // into 0.5.
    if (peak <= 1.f) return;
    for (float& s : samples) s /= peak;
}

std::shared_ptr<AudioClip> SoundSynth::Render(const SoundDefinition& definition, const std::string& name) {
    const auto count = static_cast<size_t>(std::llround(definition.length() * definition.sampleRate));
    std::vector<float> samples(count, 0.f);
    for (const SoundLayer& layer : definition.layers) {
        // The other placement fields keep their defaults, so a layer running past the end is cut
        // off there.
        MixLayer(layer, Placement{.gain = definition.volume}, definition.sampleRate, samples);
    }
    PreventClipping(samples);
    return AudioClip::FromFloat(name, std::move(samples), definition.sampleRate);
}

std::shared_ptr<AudioClip> SoundSynth::FromJsonText(const std::string& text, const std::string& name,
                                                    std::string& error) {
    return RenderDefinitionText<SoundDefinition>(
        text, name, error, [](const SoundDefinition& d, const std::string& n) { return Render(d, n); });
}

}  // namespace engine
