/*
 * Checks that tunes written as JSON text become clips with the right notes in the right places.
 * The sequencer returns a clip, or null with a message in the error string. Since a step has a
 * known number of samples, the tests cut the clip at step boundaries and judge each stretch by its
 * rising zero crossings for pitch and its RMS level for sound or silence. Refused tunes are judged
 * by the start of their message.
 */
#include "engine/audio/MusicSequencer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/SignalMeasures.h"

using engine::MusicDefinition;
using engine::MusicSequencer;
using engine::testing::RisingCrossings;
using engine::testing::RmsOf;

namespace {

// Each semitone multiplies the frequency by the twelfth root of 2, counted from A4: C#4 lies 8
// semitones below, 440 * 2^(-8/12) = 277.183. The octave number belongs to the letter before the
// accidental is applied, so Cb4 is B3 and not B4.
TEST(MusicSequencerTest, NoteNamesGiveEqualTemperedFrequencies) {
    const struct {
        const char* name;
        float hertz;
    } cases[] = {{"A4", 440.f},    {"A3", 220.f},     {"C4", 261.626f}, {"C#4", 277.183f}, {"Db4", 277.183f},
                 {"B3", 246.942f}, {"Cb4", 246.942f}, {"E5", 659.255f}, {"A0", 27.5f}};
    for (const auto& c : cases) EXPECT_NEAR(MusicDefinition::NoteFrequency(c.name), c.hertz, 0.01f) << c.name;
    // Zero marks a name that is not a note: letters must be A to G in upper case, with at most one
    // accidental and a single octave digit.
    for (const char* bad : {"H4", "A", "a4", "A#", "A44", "A#b4", ""}) {
        EXPECT_EQ(MusicDefinition::NoteFrequency(bad), 0.f) << bad;
    }
}

// 120 beats a minute, 2 steps a beat: a step is a quarter second, 11025 samples at 44100.
constexpr const char* kTune = R"({
  "tempo": 120, "stepsPerBeat": 2, "volume": 1, "sampleRate": 44100,
  "instruments": { "lead": { "wave": "sine", "frequency": 440,
                             "envelope": { "attack": 0, "decay": 0, "sustain": 1, "release": 0 } } },
  "channels": [ { "instrument": "lead", "notes": "A4:2 - | A5 x" } ]
})";

TEST(MusicSequencerTest, NotesSoundAtTheirStepsPitchesAndLengths) {
    std::string error;
    const auto clip = MusicSequencer::FromJsonText(kTune, "tune", error);
    ASSERT_TRUE(clip) << error;
    const auto& s = clip->samples();
    const size_t step = 11025;
    // The bar line in the notes takes no step; a note without a count takes one.
    ASSERT_EQ(clip->sampleCount(), 5 * step);                     // 2 + 1 + 1 + 1 steps
    // Crossings are frequency times seconds: 440 * 0.5 = 220 here, and 880 * 0.25 = 220 for the A5
    // below, which sounds half as long.
    EXPECT_NEAR(RisingCrossings(s, 0, 2 * step), 220, 2);         // A4 for half a second
    EXPECT_LT(RmsOf(s, 2 * step + 10, 3 * step), 0.001f);         // the rest is silent
    EXPECT_NEAR(RisingCrossings(s, 3 * step, 4 * step), 220, 2);  // A5 for a quarter second
    EXPECT_NEAR(RisingCrossings(s, 4 * step, 5 * step), 110, 2);  // x: the instrument's own A4
}

TEST(MusicSequencerTest, LoopLengthCutsOrPadsAndLongNotesWrapToTheStart) {
    // Four steps long; the second note (steps 3..5) runs over the end into steps 0..1.
    const std::string json = R"({
      "tempo": 120, "stepsPerBeat": 2, "lengthSteps": 4, "volume": 1, "sampleRate": 44100,
      "instruments": { "hit": { "fixedPitch": true, "wave": "square", "frequency": 100, "duration": 0.1,
                                "envelope": { "attack": 0, "release": 0 } },
                       "pad": { "wave": "sine", "frequency": 440, "envelope": { "attack": 0, "release": 0 } } },
      "channels": [ { "instrument": "pad", "notes": "- - - A4:3 A4:8" },
                    { "instrument": "hit", "notes": "- - x" } ]
    })";
    std::string error;
    const auto clip = MusicSequencer::FromJsonText(json, "loop", error);
    ASSERT_TRUE(clip) << error;
    const auto& s = clip->samples();
    const size_t step = 11025;
    // lengthSteps alone decides the length: the pad's notes would reach step 14, while the hit's
    // channel ends after step 3.
    ASSERT_EQ(clip->sampleCount(), 4 * step);
    EXPECT_NEAR(RisingCrossings(s, 3 * step, 4 * step), 110, 2);
    EXPECT_NEAR(RisingCrossings(s, 0, 2 * step), 220, 2);  // the wrapped part
    // The fixed-pitch hit at step 2 keeps its own 0.1 s, not the step's 0.25 s.
    EXPECT_GT(RmsOf(s, 2 * step, 2 * step + 4000), 0.5f);
    // The hit lasts 4410 samples, so 4000 lies inside it and 4500 past its end. The silence also
    // shows that the last A4 was dropped: it would start at step 6, which wraps to step 2 and
    // would sound here.
    EXPECT_LT(RmsOf(s, 2 * step + 4500, 3 * step), 0.001f);
    // The note starting after the loop's end is not played.
}

TEST(MusicSequencerTest, BadTunesNameTheFieldAndTheProblem) {
    // A drum of 10 s struck 61 times, each ringing on past the loop's end.
    std::string longDrums = R"({"tempo":400,"stepsPerBeat":16,"instruments":{"d":{"fixedPitch":true,)"
                            R"("duration":10}},"channels":[{"instrument":"d","notes":")";
    // A step lasts 60 / 400 / 16 = 0.0094 s, so the loop itself is only about 0.57 s and passes
    // the loop limit. The sum of the layers does not: 61 * 10 s = 610 s, while 60 strikes would
    // give just 600.
    for (int i = 0; i < 61; ++i) longDrums += "x ";
    longDrums += "\"}]}";
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {R"({"channels":[]})", "t: instruments: must name at least one instrument"},
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"b","notes":"C4"}]})",
         "t: channels[0].instrument: unknown instrument \"b\""},
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"a","notes":"C4 H2"}]})",
         "t: channels[0].notes: \"H2\" is not a note"},
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"a","notes":"C4:0"}]})",
         "t: channels[0].notes: \"C4:0\" has no step count"},
        {R"({"instruments":{"a":{"wave":"buzz"}},"channels":[{"instrument":"a","notes":"C4"}]})",
         "t: instruments.a.wave: unknown waveform"},
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"a","notes":"C4"}],"tempo":1})",
         "t: tempo: must be between 20 and 400"},
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"a","notes":"- -"}], "tmpo": 3})",
         "t: tmpo: unknown field"},
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"a"}]})", "t: channels[0].notes: missing"},
        // Sizes that would make the tune slow to make or its clip huge.
        {R"({"instruments":{"a":{}},"channels":[{"instrument":"a","notes":"C4"}],"sampleRate":96000})",
         "t: sampleRate: must be between 8000 and 48000"},
        {R"({"tempo":20,"stepsPerBeat":1,"lengthSteps":50,"instruments":{"a":{}},)"
         R"("channels":[{"instrument":"a","notes":"C4"}]})",
         "t: lengthSteps: the loop lasts 150 s, more than 120 s"},
        {longDrums, "t: channels: the notes mix 610 s of layers per loop, more than 600 s"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(MusicSequencer::FromJsonText(c.json, "t", error), nullptr) << c.json;
        // Finding the message at position 0 makes it a required prefix; more text may follow it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "json: " << c.json << "\nerror: " << error;
    }
}

}  // namespace
