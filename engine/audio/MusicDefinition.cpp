/*
 * Turns the JSON of a tune into a checked MusicDefinition. FromJson reads the plain fields, then
 * the instruments, then the channels, because a channel's instrument name is looked up among the
 * instruments read before it. Note text is split at whitespace, and each token moves the channel's
 * lengthSteps on, which doubles as the start of the next note. The size check comes last, since it
 * needs the final loop length. The caller's out is written only when everything has passed.
 */
#include "engine/audio/MusicDefinition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/core/JsonFields.h"

namespace engine {

namespace {

using nlohmann::json;
using Bounds = JsonFields::Bounds;

// 65536 steps: the ceiling for an authored lengthSteps and also for the notes and rests of one
// channel.
constexpr int kMaxSteps = 1 << 16;
// A pass of the loop, and the seconds of layers mixed for it (a note of two layers for one
// second is two): the tune is made while the content loads, so it must be quick to make.
constexpr float kMaxLoopSeconds = 120.f;
constexpr double kMaxMixSeconds = 600.0;

// Adds up the work the sequencer will do, by the same rules: a pitched note costs its own length
// once per layer, while a fixedPitch hit costs the layers' own durations however long the note is.
// A 4-step note at 0.125 s a step on a two-layer pitched instrument adds 2 x 0.5 = 1 s. at()
// throws for an unknown name, so ReadChannel must have checked the names first.
double MixSeconds(const MusicDefinition& music) {
    double seconds = 0.0;
    for (const MusicChannel& channel : music.channels) {
        const SoundDefinition& instrument = music.instruments.at(channel.instrument);
        for (const MusicNote& note : channel.notes) {
            // Each token takes at least one step, so notes lie in rising startStep order and the
            // first one past the loop ends the channel.
            if (note.startStep >= music.lengthSteps) break;
            for (const SoundLayer& layer : instrument.layers) {
                seconds += instrument.fixedPitch ? layer.duration : note.lengthSteps * music.stepSeconds();
            }
        }
    }
    return seconds;
}

// False with "field: problem" when the tune asks for more than the sequencer makes quickly.
bool CheckSize(const MusicDefinition& music, std::string& error) {
    // At tempo 120 with 4 steps per beat a step lasts 0.125 s, so 960 steps just pass and 961 are
    // refused.
    if (music.length() > kMaxLoopSeconds) {
        error = "lengthSteps: the loop lasts " + JsonFields::FormatNumber(music.length()) + " s, more than " +
                JsonFields::FormatNumber(kMaxLoopSeconds) + " s";
        return false;
    }
    const double mix = MixSeconds(music);
    if (mix > kMaxMixSeconds) {
        error = "channels: the notes mix " + JsonFields::FormatNumber(mix) +
                " s of layers per loop, more than " + JsonFields::FormatNumber(kMaxMixSeconds) + " s";
        return false;
    }
    return true;
}

// Semitones of each letter above C.
int LetterOffset(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// Reads one token into the channel; false with a problem text when it is not a note.
bool ReadToken(const std::string& token, MusicChannel& channel, std::string& problem) {
    // "C4:2" splits into the name "C4" and the count "2". Without a colon, find gives npos and
    // substr takes the whole token as the name.
    const size_t colon = token.find(':');
    const std::string name = token.substr(0, colon);
    int steps = 1;
    if (colon != std::string::npos) {
        const std::string count = token.substr(colon + 1);
        // The order of the tests matters: stoi runs only on one to five digits, so it can neither
        // throw nor overflow. A sign fails the digit test, and ":0" fails the last one.
        if (count.empty() ||
            !std::all_of(count.begin(), count.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            count.size() > 5 || (steps = std::stoi(count)) < 1) {
            problem = "\"" + token + "\" has no step count of 1 or more after ':'";
            return false;
        }
    }
    if (name != "-") {
        // NoteFrequency returns 0 for a bad name, and 0 is also what a note stores for "x", so "x"
        // is kept apart before the result is judged.
        const float frequency = name == "x" ? 0.f : MusicDefinition::NoteFrequency(name);
        if (name != "x" && frequency <= 0.f) {
            problem = "\"" + token + "\" is not a note (C4, F#3, Eb5, x or -)";
            return false;
        }
        // The note starts where the channel has got to. A rest stores nothing but still takes its
        // steps: "C4:2 - E4" puts C4 at step 0 and E4 at step 3.
        channel.notes.push_back({channel.lengthSteps, steps, frequency});
    }
    channel.lengthSteps += steps;
    // Checked after every token, so the sum stays far below the range of int: at most 65536 +
    // 99999 before it is refused.
    if (channel.lengthSteps > kMaxSteps) {
        problem = "more than " + std::to_string(kMaxSteps) + " steps";
        return false;
    }
    return true;
}

// Appends to whatever the channel already holds. A bar mark needs whitespace on both sides, since
// "C4|E4" is read as one token and refused as a note.
bool ReadNotes(const std::string& text, MusicChannel& channel, std::string& problem) {
    std::istringstream tokens(text);
    std::string token;
    while (tokens >> token) {
        if (token == "|") continue;
        if (!ReadToken(token, channel, problem)) return false;
    }
    return true;
}

void ReadChannel(JsonFields& fields, const MusicDefinition& music, MusicChannel& channel) {
    fields.Child("comment");
    fields.Read("instrument", channel.instrument);
    if (fields.ok() && !music.instruments.count(channel.instrument)) {
        fields.Problem("instrument", "unknown instrument \"" + channel.instrument + "\"");
    }
    fields.Read("volume", channel.volume, Bounds::Between(0.f, 1.f));
    const json* notes = fields.Required("notes");
    if (!notes) return;
    // A single text and a list take the same path from here. The parts continue one another: after
    // "x:4 x:4" the next part starts at step 8. An empty list passes as well and leaves the
    // channel without notes.
    std::vector<std::string> parts;
    if (notes->is_string()) {
        parts.push_back(notes->get<std::string>());
    } else if (notes->is_array() &&
               std::all_of(notes->begin(), notes->end(), [](const json& p) { return p.is_string(); })) {
        for (const json& part : *notes) parts.push_back(part.get<std::string>());
    } else {
        fields.Problem("notes", "must be a text or a list of texts");
        return;
    }
    std::string problem;
    for (const std::string& part : parts) {
        if (!ReadNotes(part, channel, problem)) {
            fields.Problem("notes", problem);
            return;
        }
    }
}

void ReadInstruments(JsonFields& fields, MusicDefinition& music) {
    const json* instruments = fields.Child("instruments");
    // An earlier problem, such as a tempo out of range, ends the work before any instrument is
    // parsed.
    if (!fields.ok()) return;
    if (!instruments || !instruments->is_object() || instruments->empty()) {
        fields.Problem("instruments", "must name at least one instrument");
        return;
    }
    for (auto it = instruments->begin(); it != instruments->end(); ++it) {
        SoundDefinition instrument;
        std::string problem;
        if (!SoundDefinition::FromJson(it.value(), instrument, problem, "instruments." + it.key())) {
            // The instrument's problem names its full path already.
            fields.ProblemLine(problem);
            return;
        }
        music.instruments.emplace(it.key(), std::move(instrument));
    }
}

}  // namespace

// Takes a capital letter A to G, an optional # or b, and one octave digit. For "F#3" the semitone
// is 5 + 1 = 6, the MIDI number (3 + 1) * 12 + 6 = 54, and the result 440 * 2^(-15/12), about 185
// Hz.
float MusicDefinition::NoteFrequency(const std::string& name) {
    if (name.size() < 2 || name.size() > 3) return 0.f;
    const int letter = LetterOffset(name[0]);
    if (letter < 0) return 0.f;
    int semitone = letter;
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        // This may go below 0, and B# may reach 12. The octave stays that of the letter, so Cb4 is
        // 59, the same as B3.
        --semitone;
        ++at;
    }
    // Exactly one character must be left, and it must be a digit. For "C#" at is 2 while size() -
    // 1 is 1, so the first test refuses it before name[at] is looked at.
    if (at != name.size() - 1 || !std::isdigit(static_cast<unsigned char>(name[at]))) return 0.f;
    const int octave = name[at] - '0';
    // MIDI numbering: C4 is 60, A4 (69) is 440 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

bool MusicDefinition::FromJson(const json& source, MusicDefinition& out, std::string& error) {
    MusicDefinition music;
    JsonProblems problems(JsonProblems::Keep::First);
    JsonFields fields(source, "", problems, SoundDefinition::kJsonWording);
    // The value is dropped; asking for it counts the field as read, so a comment is not taken for
    // an unknown field.
    fields.Child("comment");
    fields.Read("tempo", music.tempo, Bounds::Between(20.f, 400.f));
    fields.Read("stepsPerBeat", music.stepsPerBeat, Bounds::Between(1, 16));
    fields.Read("lengthSteps", music.lengthSteps, Bounds::Between(1, kMaxSteps));
    fields.Read("volume", music.volume, Bounds::Between(0.f, 1.f));
    fields.Read(
        "sampleRate", music.sampleRate,
        Bounds::Between(SoundDefinition::Limits::kMinSampleRate, SoundDefinition::Limits::kMaxSampleRate));

    ReadInstruments(fields, music);
    const json* channels = fields.Child("channels");
    if (fields.ok() && (!channels || !channels->is_array() || channels->empty())) {
        fields.Problem("channels", "must be a list of at least one channel");
    }
    for (size_t i = 0; fields.ok() && channels && i < channels->size(); ++i) {
        JsonFields channelFields = fields.Nested((*channels)[i], fields.PathOf("channels", i));
        MusicChannel channel;
        ReadChannel(channelFields, music, channel);
        channelFields.RejectUnknown();
        music.channels.push_back(std::move(channel));
    }
    fields.RejectUnknown();
    if (!fields.ok()) {
        error = problems.first();
        return false;
    }
    // The longest channel sets the loop: channels of 32 and 20 steps give 32, and the shorter one
    // is not repeated to fill the rest. An authored lengthSteps stands as it is, and notes
    // starting at or after it are not played.
    if (!fields.Has("lengthSteps")) {
        for (const MusicChannel& channel : music.channels) {
            music.lengthSteps = std::max(music.lengthSteps, channel.lengthSteps);
        }
        // Happens when the channels hold neither notes nor rests, as with empty texts; the loop
        // would have no samples.
        if (music.lengthSteps == 0) {
            error = "channels: the tune has no steps";
            return false;
        }
    }
    if (!CheckSize(music, error)) return false;
    out = std::move(music);
    return true;
}

}  // namespace engine
