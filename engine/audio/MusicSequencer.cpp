/*
 * Mixes a tune into one buffer exactly as long as its loop. Render walks the channels and passes
 * each note, with its combined gain, to MixNote, which turns steps into samples and seconds and
 * adds the instrument's layers to the buffer. Clipping is handled once, after all notes are
 * summed.
 */
#include "engine/audio/MusicSequencer.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/DefinitionText.h"
#include "engine/audio/SoundSynth.h"

namespace engine {

namespace {

void MixNote(const SoundDefinition& instrument, const MusicNote& note, float gain,
             const MusicDefinition& music, std::vector<float>& buffer) {
    const float step = music.stepSeconds();
    SoundSynth::Placement placement;
    // Counted from the start of the loop, so rounding does not pile up from note to note: step 3
    // at 0.125 s and 22050 Hz is 8268.75, rounded to 8269.
    placement.startSample = static_cast<size_t>(std::llround(note.startStep * step * music.sampleRate));
    placement.gain = gain;
    placement.wrap = true;
    // Needs at least one layer and a frequency above 0, which SoundDefinition::FromJson ensures.
    // With layers at 440 and 880 Hz, a note of 220 Hz gives the factor 0.5.
    const float base = instrument.layers.front().frequency;
    if (!instrument.fixedPitch) {
        // Layers keep their pitch relative to the first one; the note sets the first.
        placement.pitchFactor = note.frequency > 0.f ? note.frequency / base : 1.f;
        placement.duration = note.lengthSteps * step;
    }
    for (const SoundLayer& layer : instrument.layers) {
        SoundSynth::MixLayer(layer, placement, music.sampleRate, buffer);
    }
}

}  // namespace

std::shared_ptr<AudioClip> MusicSequencer::Render(const MusicDefinition& music, const std::string& name) {
    const auto count = static_cast<size_t>(std::llround(music.length() * music.sampleRate));
    std::vector<float> samples(count, 0.f);
    for (const MusicChannel& channel : music.channels) {
        const SoundDefinition& instrument = music.instruments.at(channel.instrument);
        const float gain = music.volume * channel.volume * instrument.volume;
        for (const MusicNote& note : channel.notes) {
            if (note.startStep >= music.lengthSteps) break;
            MixNote(instrument, note, gain, music, samples);
        }
    }
    SoundSynth::PreventClipping(samples);
    return AudioClip::FromFloat(name, std::move(samples), music.sampleRate);
}

std::shared_ptr<AudioClip> MusicSequencer::FromJsonText(const std::string& text, const std::string& name,
                                                        std::string& error) {
    return RenderDefinitionText<MusicDefinition>(
        text, name, error, [](const MusicDefinition& d, const std::string& n) { return Render(d, n); });
}

}  // namespace engine
