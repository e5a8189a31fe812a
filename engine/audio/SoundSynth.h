#pragma once
// SoundSynth: makes AudioClips from SoundDefinitions, so the game ships no audio files.
// The same definition always gives the same samples (noise comes from each layer's seed).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundDefinition.h"

namespace engine {

class AudioClip;

class SoundSynth {
public:
    // The whole sound, its layers mixed, scaled down if the mix would clip.
    static std::shared_ptr<AudioClip> Render(const SoundDefinition& definition, const std::string& name);
    // Parses JSON text and renders it. On failure returns nullptr and error reads
    // "name: field: problem".
    static std::shared_ptr<AudioClip> FromJsonText(const std::string& text, const std::string& name,
                                                   std::string& error);

    // How one layer is placed into a mix.
    struct Placement {
        size_t startSample = 0;   // where the layer's time 0 falls (its delay is added)
        float pitchFactor = 1.f;  // frequencies are multiplied by it
        float duration = -1.f;    // seconds; below 0 the layer's own duration
        float gain = 1.f;
        bool wrap = false;  // samples past the end continue at the start (music loops)
    };
    // Adds one layer into buffer at the given sample rate.
    static void MixLayer(const SoundLayer& layer, const Placement& placement, int sampleRate,
                         std::vector<float>& buffer);
    // Envelope level (0..1) at t seconds into a layer lasting duration seconds.
    static float EnvelopeAt(const SoundEnvelope& envelope, float t, float duration);
    // Scales the samples down so that none exceeds 1 in size; quieter mixes are untouched.
    static void PreventClipping(std::vector<float>& samples);
};

}  // namespace engine
