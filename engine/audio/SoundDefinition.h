#pragma once
// SoundDefinition: how a sound effect or an instrument is made, as authored in content/ as
// JSON. One or more layers are mixed; each layer is one oscillator:
//
//   {
//     "volume": 0.8, "sampleRate": 44100,
//     "layers": [
//       { "wave": "square",              // sine, square, saw, triangle or noise
//         "frequency": 880, "frequencyEnd": 220, "slide": "exponential",  // or "linear"
//         "duration": 0.25, "delay": 0.0, "volume": 1.0, "duty": 0.5,
//         "envelope": { "attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.1 },
//         "vibrato": { "depth": 0.5, "rate": 8 },            // semitones, cycles per second
//         "arpeggio": { "semitones": [0, 4, 7], "rate": 30 }, // steps per second
//         "seed": 7 }                                        // noise pattern
//     ]
//   }
//
// A definition without "layers" is a single layer written at the top level. Times are in
// seconds, frequencies in hertz, volumes 0..1. At most 16 layers, each up to 10 s long after
// a delay of up to 10 s, at 8000 to 48000 samples per second; an arpeggio has at most 32
// steps of -48 to 48 semitones (see Limits). The envelope fits inside the layer's duration
// (attack, decay and release shrink together when they add up to more). "comment" fields
// are allowed anywhere and ignored.
#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class FrequencySlide { Exponential, Linear };

struct SoundEnvelope {
    float attack = 0.005f;
    float decay = 0.f;
    float sustain = 1.f;
    float release = 0.02f;
};

struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440.f;
    float frequencyEnd = 440.f;  // equals frequency unless the layer slides
    FrequencySlide slide = FrequencySlide::Exponential;
    float duration = 0.2f;
    float delay = 0.f;
    float volume = 1.f;
    float duty = 0.5f;  // share of each square cycle spent high
    SoundEnvelope envelope;
    float vibratoDepth = 0.f;     // semitones
    float vibratoRate = 0.f;      // cycles per second
    std::vector<float> arpeggio;  // semitone offsets stepped through in turn
    float arpeggioRate = 0.f;     // steps per second
    uint32_t seed = 1;

    float end() const { return delay + duration; }
};

struct SoundDefinition {
    // What a definition may ask for. Synthesis costs layers x seconds x sample rate, and a
    // definition is made while the content loads: these keep the worst one well under a
    // second to make (and its clip a few megabytes).
    struct Limits {
        static constexpr size_t kMaxLayers = 16;
        static constexpr float kMaxSeconds = 10.f;  // a layer's duration, delay and envelope phases
        static constexpr int kMinSampleRate = 8000;
        static constexpr int kMaxSampleRate = 48000;
        static constexpr size_t kMaxArpeggioSteps = 32;
        static constexpr int kMaxSemitones = 48;  // an arpeggio step, up or down
    };

    std::vector<SoundLayer> layers;
    float volume = 1.f;
    int sampleRate = 44100;
    // As an instrument: notes do not transpose it and its layers keep their own durations
    // (drums and other hits).
    bool fixedPitch = false;

    // Seconds until the last layer ends.
    float length() const;

    // Reads a definition. On failure returns false and error reads "field: problem", with
    // path ("instruments.lead") before the field when given.
    static bool FromJson(const nlohmann::json& source, SoundDefinition& out, std::string& error,
                         const std::string& path = "");
    static const char* WaveformName(Waveform wave);
    // The words of the sound and music files' problems ("must be a text").
    static constexpr JsonFields::Wording kJsonWording{.text = "a text", .object = "a JSON object"};
};

}  // namespace engine
