/*
 * Reads a sound effect or an instrument from JSON into a SoundDefinition, checking ranges as it
 * goes. FromJson takes either a "layers" list or the object itself as the only layer, and
 * ReadLayer fills a layer with the help of the smaller readers above it. Envelope, vibrato and
 * arpeggio are objects of their own, so each gets its own reader and its own check for unknown
 * fields. The result is built in a local and moved to out only on success.
 */
#include "engine/audio/SoundDefinition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using nlohmann::json;
using Bounds = JsonFields::Bounds;

using Limits = SoundDefinition::Limits;
constexpr float kMaxSeconds = Limits::kMaxSeconds;
constexpr float kMinHertz = 1.f;
constexpr float kMaxHertz = 20000.f;

// Used in both directions, by ReadWave and WaveformName. A new waveform needs a row here and a
// larger array size; without a row it cannot be authored and WaveformName calls it "sine".
constexpr std::array<std::pair<const char*, Waveform>, 5> kWaves = {{{"sine", Waveform::Sine},
                                                                     {"square", Waveform::Square},
                                                                     {"saw", Waveform::Saw},
                                                                     {"triangle", Waveform::Triangle},
                                                                     {"noise", Waveform::Noise}}};

void ReadWave(JsonFields& fields, SoundLayer& layer) {
    std::string name;
    fields.Read("wave", name);
    // An absent field and an empty text both leave the layer's default wave, a sine.
    if (name.empty() || !fields.ok()) return;
    for (const auto& [text, wave] : kWaves) {
        if (name == text) {
            layer.wave = wave;
            return;
        }
    }
    fields.Problem("wave", "unknown waveform \"" + name + "\" (sine, square, saw, triangle or noise)");
}

void ReadSlide(JsonFields& fields, SoundLayer& layer) {
    std::string slide;
    fields.Read("slide", slide);
    // Absent or empty means exponential. Another word is reported only while no earlier problem
    // stands.
    if (slide.empty() || slide == "exponential") {
        layer.slide = FrequencySlide::Exponential;
    } else if (slide == "linear") {
        layer.slide = FrequencySlide::Linear;
    } else if (fields.ok()) {
        fields.Problem("slide", "must be \"exponential\" or \"linear\"");
    }
}

// Phases that are not given keep the defaults of SoundEnvelope, so even a layer without an
// envelope has a 0.005 s attack and a 0.02 s release.
void ReadEnvelope(JsonFields& parent, SoundEnvelope& envelope) {
    const json* value = parent.Child("envelope");
    if (!value) return;
    JsonFields fields = parent.Nested(*value, parent.PathOf("envelope"));
    fields.Child("comment");
    fields.Read("attack", envelope.attack, Bounds::Between(0.f, kMaxSeconds));
    fields.Read("decay", envelope.decay, Bounds::Between(0.f, kMaxSeconds));
    fields.Read("sustain", envelope.sustain, Bounds::Between(0.f, 1.f));
    fields.Read("release", envelope.release, Bounds::Between(0.f, kMaxSeconds));
    fields.RejectUnknown();
}

void ReadVibrato(JsonFields& parent, SoundLayer& layer) {
    const json* value = parent.Child("vibrato");
    if (!value) return;
    JsonFields fields = parent.Nested(*value, parent.PathOf("vibrato"));
    fields.Child("comment");
    fields.Read("depth", layer.vibratoDepth, Bounds::Between(0.f, 24.f));
    fields.Read("rate", layer.vibratoRate, Bounds::Between(0.f, 100.f));
    fields.RejectUnknown();
}

void ReadArpeggio(JsonFields& parent, SoundLayer& layer) {
    const json* value = parent.Child("arpeggio");
    if (!value) return;
    JsonFields fields = parent.Nested(*value, parent.PathOf("arpeggio"));
    fields.Child("comment");
    fields.Read("rate", layer.arpeggioRate, Bounds::Between(0.f, 200.f));
    if (const json* steps = fields.Child("semitones")) {
        if (!steps->is_array() || steps->empty()) {
            fields.Problem("semitones", "must be a list of numbers");
        } else if (steps->size() > Limits::kMaxArpeggioSteps) {
            fields.Problem("semitones", "must hold at most " + std::to_string(Limits::kMaxArpeggioSteps) +
                                            " steps, got " + std::to_string(steps->size()));
        } else {
            for (const json& step : *steps) {
                // is_number() must come first, because get<double>() throws on a text. Both ends
                // are allowed: -48 and 48 pass, 48.5 is refused.
                if (!step.is_number() || std::abs(step.get<double>()) > Limits::kMaxSemitones) {
                    fields.Problem("semitones", "must be a list of numbers between -" +
                                                    std::to_string(Limits::kMaxSemitones) + " and " +
                                                    std::to_string(Limits::kMaxSemitones));
                    break;
                }
                layer.arpeggio.push_back(step.get<float>());
            }
        }
    }
    fields.RejectUnknown();
}

void ReadLayer(JsonFields& fields, SoundLayer& layer) {
    fields.Child("comment");
    ReadWave(fields, layer);
    fields.Read("frequency", layer.frequency, Bounds::Between(kMinHertz, kMaxHertz));
    // Has to stand between the two reads. Otherwise a layer with frequency 880 and no frequencyEnd
    // would keep the default end of 440 and slide down an octave.
    layer.frequencyEnd = layer.frequency;
    fields.Read("frequencyEnd", layer.frequencyEnd, Bounds::Between(kMinHertz, kMaxHertz));
    ReadSlide(fields, layer);
    fields.Read("duration", layer.duration, Bounds::Between(0.001f, kMaxSeconds));
    fields.Read("delay", layer.delay, Bounds::Between(0.f, kMaxSeconds));
    fields.Read("volume", layer.volume, Bounds::Between(0.f, 1.f));
    fields.Read("duty", layer.duty, Bounds::Between(0.01f, 0.99f));
    // Read as an int and converted back. The range 0 to 2^30 fits both types, so the value
    // survives the casts unchanged.
    int seed = static_cast<int>(layer.seed);
    fields.Read("seed", seed, Bounds::Between(0, 1 << 30));
    layer.seed = static_cast<uint32_t>(seed);
    ReadEnvelope(fields, layer.envelope);
    ReadVibrato(fields, layer);
    ReadArpeggio(fields, layer);
}

}  // namespace

// The latest end, not the sum, as layers sound together: one of 0.2 s and one of 0.3 s delayed by
// 0.1 s give 0.4 s. Without layers it is 0.
float SoundDefinition::length() const {
    float end = 0.f;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.end());
    return end;
}

const char* SoundDefinition::WaveformName(Waveform wave) {
    for (const auto& [text, w] : kWaves) {
        if (w == wave) return text;
    }
    return "sine";
}

bool SoundDefinition::FromJson(const json& source, SoundDefinition& out, std::string& error,
                               const std::string& path) {
    SoundDefinition definition;
    JsonProblems problems(JsonProblems::Keep::First);
    JsonFields fields(source, path, problems, kJsonWording);
    fields.Read("sampleRate", definition.sampleRate,
                Bounds::Between(Limits::kMinSampleRate, Limits::kMaxSampleRate));
    fields.Read("fixedPitch", definition.fixedPitch);
    // In this form the top level has only the shared fields. A layer field beside "layers", such
    // as "frequency", is read by nobody and is left for RejectUnknown to report.
    if (const json* layers = fields.Child("layers")) {
        fields.Child("comment");
        fields.Read("volume", definition.volume, Bounds::Between(0.f, 1.f));
        if (!layers->is_array() || layers->empty()) {
            fields.Problem("layers", "must be a list of at least one layer");
        } else if (layers->size() > Limits::kMaxLayers) {
            fields.Problem("layers", "must hold at most " + std::to_string(Limits::kMaxLayers) +
                                         " layers, got " + std::to_string(layers->size()));
        }
        // ok() also guards the indexing: after either problem above, the loop does not run, so a
        // value that is not a list is never treated as one.
        for (size_t i = 0; fields.ok() && i < layers->size(); ++i) {
            JsonFields layerFields = fields.Nested((*layers)[i], fields.PathOf("layers", i));
            SoundLayer layer;
            ReadLayer(layerFields, layer);
            layerFields.RejectUnknown();
            definition.layers.push_back(std::move(layer));
        }
    } else if (fields.ok()) {
        // The top-level fields go to the layer here, "volume" included. definition.volume stays 1,
        // so the volume is not applied twice.
        SoundLayer layer;
        ReadLayer(fields, layer);
        definition.layers.push_back(std::move(layer));
    }
    // Must follow every read, since a field not yet asked for would count as unknown.
    fields.RejectUnknown();
    if (!fields.ok()) {
        error = problems.first();
        return false;
    }
    out = std::move(definition);
    return true;
}

}  // namespace engine
