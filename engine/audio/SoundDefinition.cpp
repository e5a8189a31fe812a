#include "engine/audio/SoundDefinition.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/JsonFields.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr float kMaxSeconds = 60.f;
constexpr float kMinHertz = 1.f;
constexpr float kMaxHertz = 20000.f;

constexpr std::array<std::pair<const char*, Waveform>, 5> kWaves = {{{"sine", Waveform::Sine},
                                                                      {"square", Waveform::Square},
                                                                      {"saw", Waveform::Saw},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"noise", Waveform::Noise}}};

void ReadWave(JsonFields& fields, SoundLayer& layer) {
    std::string name;
    fields.Text("wave", name);
    if (name.empty() || !fields.ok()) return;
    for (const auto& [text, wave] : kWaves) {
        if (name == text) {
            layer.wave = wave;
            return;
        }
    }
    fields.Fail("wave", "unknown waveform \"" + name + "\" (sine, square, saw, triangle or noise)");
}

void ReadSlide(JsonFields& fields, SoundLayer& layer) {
    std::string slide;
    fields.Text("slide", slide);
    if (slide.empty() || slide == "exponential") {
        layer.slide = FrequencySlide::Exponential;
    } else if (slide == "linear") {
        layer.slide = FrequencySlide::Linear;
    } else if (fields.ok()) {
        fields.Fail("slide", "must be \"exponential\" or \"linear\"");
    }
}

void ReadEnvelope(JsonFields& parent, SoundEnvelope& envelope) {
    const json* value = parent.Child("envelope");
    if (!value) return;
    JsonFields fields(*value, parent.PathOf("envelope"));
    fields.Child("comment");
    fields.Number("attack", envelope.attack, 0.f, kMaxSeconds);
    fields.Number("decay", envelope.decay, 0.f, kMaxSeconds);
    fields.Number("sustain", envelope.sustain, 0.f, 1.f);
    fields.Number("release", envelope.release, 0.f, kMaxSeconds);
    fields.Finish();
    parent.Absorb(fields);
}

void ReadVibrato(JsonFields& parent, SoundLayer& layer) {
    const json* value = parent.Child("vibrato");
    if (!value) return;
    JsonFields fields(*value, parent.PathOf("vibrato"));
    fields.Child("comment");
    fields.Number("depth", layer.vibratoDepth, 0.f, 24.f);
    fields.Number("rate", layer.vibratoRate, 0.f, 100.f);
    fields.Finish();
    parent.Absorb(fields);
}

void ReadArpeggio(JsonFields& parent, SoundLayer& layer) {
    const json* value = parent.Child("arpeggio");
    if (!value) return;
    JsonFields fields(*value, parent.PathOf("arpeggio"));
    fields.Child("comment");
    fields.Number("rate", layer.arpeggioRate, 0.f, 200.f);
    if (const json* steps = fields.Child("semitones")) {
        if (!steps->is_array() || steps->empty()) {
            fields.Fail("semitones", "must be a list of numbers");
        } else {
            for (const json& step : *steps) {
                if (!step.is_number()) {
                    fields.Fail("semitones", "must be a list of numbers");
                    break;
                }
                layer.arpeggio.push_back(step.get<float>());
            }
        }
    }
    fields.Finish();
    parent.Absorb(fields);
}

void ReadLayer(JsonFields& fields, SoundLayer& layer) {
    fields.Child("comment");
    ReadWave(fields, layer);
    fields.Number("frequency", layer.frequency, kMinHertz, kMaxHertz);
    layer.frequencyEnd = layer.frequency;
    fields.Number("frequencyEnd", layer.frequencyEnd, kMinHertz, kMaxHertz);
    ReadSlide(fields, layer);
    fields.Number("duration", layer.duration, 0.001f, kMaxSeconds);
    fields.Number("delay", layer.delay, 0.f, kMaxSeconds);
    fields.Number("volume", layer.volume, 0.f, 1.f);
    fields.Number("duty", layer.duty, 0.01f, 0.99f);
    int seed = static_cast<int>(layer.seed);
    fields.Integer("seed", seed, 0, 1 << 30);
    layer.seed = static_cast<uint32_t>(seed);
    ReadEnvelope(fields, layer.envelope);
    ReadVibrato(fields, layer);
    ReadArpeggio(fields, layer);
}

}  // namespace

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
    JsonFields fields(source, path);
    fields.Integer("sampleRate", definition.sampleRate, 8000, 96000);
    fields.Flag("fixedPitch", definition.fixedPitch);
    if (const json* layers = fields.Child("layers")) {
        fields.Child("comment");
        fields.Number("volume", definition.volume, 0.f, 1.f);
        if (!layers->is_array() || layers->empty()) fields.Fail("layers", "must be a list of at least one layer");
        for (size_t i = 0; fields.ok() && i < layers->size(); ++i) {
            JsonFields layerFields((*layers)[i], fields.PathOf("layers[" + std::to_string(i) + "]"));
            SoundLayer layer;
            ReadLayer(layerFields, layer);
            layerFields.Finish();
            fields.Absorb(layerFields);
            definition.layers.push_back(std::move(layer));
        }
    } else if (fields.ok()) {
        SoundLayer layer;
        ReadLayer(fields, layer);
        definition.layers.push_back(std::move(layer));
    }
    if (!fields.Finish()) {
        error = fields.error();
        return false;
    }
    out = std::move(definition);
    return true;
}

}  // namespace engine
