#pragma once
// MusicDefinition: a short looping tune as authored in content/ as JSON. Time runs in
// steps on a grid (stepsPerBeat steps to a beat at tempo beats per minute); each channel
// plays one instrument, a SoundDefinition, one note at a time:
//
//   {
//     "tempo": 120, "stepsPerBeat": 4, "lengthSteps": 32, "volume": 0.5, "sampleRate": 22050,
//     "instruments": {
//       "lead": { "wave": "square", "frequency": 440, "duty": 0.25,
//                 "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.05 } },
//       "kick": { "fixedPitch": true, "wave": "sine", "frequency": 150, "frequencyEnd": 40,
//                 "duration": 0.15 }
//     },
//     "channels": [
//       { "instrument": "lead", "volume": 0.6, "notes": "C4:2 E4:2 G4:2 - | A#4:4 Bb3 x" },
//       { "instrument": "kick", "notes": ["x:4 x:4 x:4 x:4", "x:4 x:4 x:2 x:2 x:4"] }
//     ]
//   }
//
// A note token is a name (C4, F#3, Eb5), "x" (the instrument's own pitch) or "-" (a rest),
// optionally followed by ":steps" (default 1). "|" marks bars and is skipped. "notes" may be
// a list of texts, read one after the other. A pitched instrument sounds each note at the
// note's frequency for the note's length; a fixedPitch instrument plays as it is written.
// Without lengthSteps the loop is as long as its longest channel. A pass of the loop lasts at
// most 120 s and mixes at most 600 s of layers (a note of a two-layer instrument for one
// second counts two), at 8000 to 48000 samples per second.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundDefinition.h"

namespace engine {

struct MusicNote {
    int startStep = 0;
    int lengthSteps = 1;
    float frequency = 0.f;  // 0: the instrument's own pitch ("x")
};

struct MusicChannel {
    std::string instrument;
    float volume = 1.f;
    std::vector<MusicNote> notes;
    int lengthSteps = 0;  // steps taken by its notes and rests
};

struct MusicDefinition {
    float tempo = 120.f;
    int stepsPerBeat = 4;
    int lengthSteps = 0;
    float volume = 0.5f;
    int sampleRate = 22050;
    std::map<std::string, SoundDefinition> instruments;
    std::vector<MusicChannel> channels;

    float stepSeconds() const { return 60.f / tempo / static_cast<float>(stepsPerBeat); }
    // Seconds of one pass of the loop.
    float length() const { return stepSeconds() * static_cast<float>(lengthSteps); }

    // Reads a definition; on failure false and error reads "field: problem".
    static bool FromJson(const nlohmann::json& source, MusicDefinition& out, std::string& error);
    // The frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb5"; 0 if it is none.
    static float NoteFrequency(const std::string& name);
};

}  // namespace engine
