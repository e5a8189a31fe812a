/*
 * Checks the synthesiser that turns a JSON description of waves, layers and envelopes into a clip.
 * Good definitions are measured on their samples: length, level, and rising zero crossings over a
 * stretch of known duration, which give the frequency. Bad or oversized definitions must return
 * null and fill the error string with the name of the sound, the field and the problem. Most tests
 * go through one helper that reports an unexpected refusal together with its message.
 */
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/SignalMeasures.h"

using engine::AudioClip;
using engine::SoundSynth;
using engine::testing::RisingCrossings;
using engine::testing::RmsOf;

namespace {

// Returns null after recording a failure when the definition is refused. The check is an EXPECT
// because the ASSERT macros return without a value and so cannot be used in a function that
// returns a clip.
std::shared_ptr<AudioClip> Make(const std::string& json) {
    std::string error;
    auto clip = SoundSynth::FromJsonText(json, "test", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// One definition with the clip it should give. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct LengthCase {
    const char* name;
    const char* json;
    int sampleRate;
    float seconds;
};

class SynthLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SynthLengthTest, ClipLastsAsLongAsTheLongestLayerAndIsAudible) {
    const LengthCase& c = GetParam();
    const auto clip = Make(c.json);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), c.sampleRate);
    // The length runs to the end of the last layer, delay included: the delayed case ends at 0.15
    // + 0.2 = 0.35 s, or 15435 samples at 44100. Rounding absorbs the float error of the product.
    EXPECT_EQ(clip->sampleCount(), static_cast<size_t>(std::lround(c.seconds * c.sampleRate)));
    EXPECT_NEAR(clip->length(), c.seconds, 1.f / c.sampleRate);
    EXPECT_GT(clip->Rms(), 0.05f);
    // Layers that overlap could add up to more than full level, so the peak shows that the mix was
    // scaled down.
    EXPECT_LE(clip->Peak(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, SynthLengthTest,
    ::testing::Values(
        LengthCase{"Sine", R"({"wave":"sine","frequency":440,"duration":0.5})", 44100, 0.5f},
        LengthCase{"Square", R"({"wave":"square","frequency":220,"duration":0.25,"duty":0.25})", 44100,
                   0.25f},
        LengthCase{"Saw", R"({"wave":"saw","frequency":110,"duration":0.1,"sampleRate":22050})", 22050, 0.1f},
        LengthCase{"Triangle", R"({"wave":"triangle","frequency":660,"duration":0.3})", 44100, 0.3f},
        LengthCase{"Noise", R"({"wave":"noise","frequency":8000,"duration":0.2})", 44100, 0.2f},
        // The second layer starts late and ends last; the loud mix is scaled to fit.
        LengthCase{"DelayedLayer",
                   R"({"volume":1,"layers":[{"wave":"square","duration":0.2},
                       {"wave":"saw","frequency":300,"delay":0.15,"duration":0.2}]})",
                   44100, 0.35f}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SoundSynthTest, SineHasItsFrequencyAndASlideMovesIt) {
    // No wave is given, so this also relies on sine being the default. Without attack and release
    // the level is not faded at the ends, and all cycles count.
    const auto steady = Make(R"({"frequency":440,"duration":1,"envelope":{"attack":0,"release":0}})");
    EXPECT_NEAR(RisingCrossings(steady->samples(), 0, steady->sampleCount()), 440, 2);

    // 200 Hz to 800 Hz over a second: slow cycles first, fast ones last.
    for (const char* slide : {"linear", "exponential"}) {
        // Both slides start and end at the same frequencies but take different paths between them,
        // so the tolerances below must cover both.
        const auto clip = Make(std::string(R"({"frequency":200,"frequencyEnd":800,"duration":1,"slide":")") +
                               slide + R"(","envelope":{"attack":0,"release":0}})");
        const size_t tenth = clip->sampleCount() / 10;
        const int first = RisingCrossings(clip->samples(), 0, tenth);
        const int last = RisingCrossings(clip->samples(), clip->sampleCount() - tenth, clip->sampleCount());
        // In the first tenth the linear slide averages 230 Hz, giving 23 cycles, and the
        // exponential one about 21.
        EXPECT_NEAR(first, 20, 4) << slide;
        // In the last tenth the linear slide averages 770 Hz, giving 77 cycles, and the
        // exponential one about 75.
        EXPECT_NEAR(last, 78, 5) << slide;
    }
}

TEST(SoundSynthTest, ArpeggioStepsUpAnOctave) {
    // Steps of a quarter second at 0 and +12 semitones: the second quarter has twice the cycles.
    const auto clip = Make(
        R"({"frequency":200,"duration":0.5,"arpeggio":{"semitones":[0,12],"rate":4},"envelope":{"attack":0,"release":0}})");
    // Half of the 0.5 s clip is a quarter of a second, one arpeggio step at rate 4: 200 Hz gives
    // 50 cycles in it and 400 Hz gives 100.
    const size_t quarter = clip->sampleCount() / 2;
    EXPECT_NEAR(RisingCrossings(clip->samples(), 0, quarter), 50, 2);
    EXPECT_NEAR(RisingCrossings(clip->samples(), quarter, clip->sampleCount()), 100, 2);
}

TEST(SoundSynthTest, EnvelopeRisesHoldsAndFadesOut) {
    const auto clip = Make(R"({"wave":"square","duration":1,
        "envelope":{"attack":0.1,"decay":0.1,"sustain":0.5,"release":0.2}})");
    const auto& s = clip->samples();
    const size_t rate = 44100;
    EXPECT_LT(RmsOf(s, 0, rate / 100), 0.1f);                          // starts near silence
    // Attack and decay are over at 0.2 s and the release starts at 0.8 s, so 0.3 to 0.7 s holds
    // only the sustain. A square wave's RMS equals its amplitude, so the sustain level can be read
    // directly.
    EXPECT_NEAR(RmsOf(s, rate * 3 / 10, rate * 7 / 10), 0.5f, 0.02f);  // sustain level
    EXPECT_LT(std::abs(s.back()), 0.01f);                              // released to silence
    // Phases longer than the sound shrink to fit: still silent at both ends.
    const auto squeezed = Make(R"({"duration":0.1,"envelope":{"attack":1,"release":1}})");
    EXPECT_LT(std::abs(squeezed->samples().front()), 0.01f);
    EXPECT_LT(std::abs(squeezed->samples().back()), 0.01f);
    // The phases are shortened, not cut off: a linear attack still taking its full second would
    // reach only about a tenth of the level within this clip.
    EXPECT_GT(squeezed->Peak(), 0.3f);
}

TEST(SoundSynthTest, NoiseIsRepeatableBySeed) {
    const auto a = Make(R"({"wave":"noise","frequency":5000,"duration":0.05,"seed":3})");
    const auto b = Make(R"({"wave":"noise","frequency":5000,"duration":0.05,"seed":3})");
    const auto c = Make(R"({"wave":"noise","frequency":5000,"duration":0.05,"seed":4})");
    // The vectors are compared sample by sample, so the same seed must repeat the noise exactly.
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
}

struct BadCase {
    const char* json;
    const char* message;  // fragment of the error
};

// Layers are counted from 0 in the messages, so the misspelt field of the second one is reported
// under layers[1].
TEST(SoundSynthTest, BadDefinitionsNameTheFieldAndTheProblem) {
    const BadCase cases[] = {
        {R"({"wave":"squar"})", "test: wave: unknown waveform \"squar\""},
        {R"({"frequency":-5})", "test: frequency: must be between 1 and 20000"},
        {R"({"duration":"long"})", "test: duration: must be a number"},
        {R"({"layers":[]})", "test: layers: must be a list of at least one layer"},
        {R"({"layers":[{"wave":"sine"},{"volum":1}]})", "test: layers[1].volum: unknown field"},
        {R"({"envelope":{"sustain":2}})", "test: envelope.sustain: must be between 0 and 1"},
        {R"({"arpeggio":{"semitones":[0,"x"]}})", "test: arpeggio.semitones: must be a list of numbers"},
        {R"({"slide":"sideways"})", "test: slide: must be \"exponential\" or \"linear\""},
        {R"([1,2])", "test: (top): must be a JSON object"},
        {R"({"wave": )", "test: not valid JSON (parse error at line 1"},
    };
    for (const BadCase& c : cases) {
        std::string error;
        EXPECT_EQ(SoundSynth::FromJsonText(c.json, "test", error), nullptr) << c.json;
        // Only the start of the message is compared, which leaves the JSON parser's own wording
        // after the line number open.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "json: " << c.json << "\nerror: " << error;
    }
}

// n layers of the given seconds each, at the sample rate.
std::string Layers(int n, double seconds, int sampleRate) {
    std::string layers;
    // Only the first layer goes without a comma before it. The seconds are written with six
    // decimals, 0.01 as 0.010000, which is still a valid JSON number.
    for (int i = 0; i < n; ++i)
        layers += std::string(i ? "," : "") + R"({"wave":"sine","duration":)" + std::to_string(seconds) + "}";
    return R"({"sampleRate":)" + std::to_string(sampleRate) + R"(,"layers":[)" + layers + "]}";
}

// Definitions are made while the content loads: what would take long to make (or fill
// memory) is refused with the field, not synthesised.
TEST(SoundSynthTest, DefinitionsTooCostlyToMakeAreRefused) {
    std::string longArpeggio = R"({"arpeggio":{"rate":10,"semitones":[0)";
    // With the 0 already in the list this makes 33 steps, one more than allowed.
    for (int i = 0; i < 32; ++i) longArpeggio += ",1";
    longArpeggio += "]}}";
    // Each case breaks a single limit and keeps within the others, so the message shows which
    // check refused it: the 200 layers, for instance, last only 0.01 s each.
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {Layers(200, 0.01, 44100), "test: layers: must hold at most 16 layers, got 200"},
        {Layers(1, 0.01, 96000), "test: sampleRate: must be between 8000 and 48000"},
        {Layers(1, 60, 44100), "test: layers[0].duration: must be between 0.001 and 10"},
        {R"({"delay":11})", "test: delay: must be between 0 and 10"},
        {R"({"envelope":{"release":11}})", "test: envelope.release: must be between 0 and 10"},
        {longArpeggio, "test: arpeggio.semitones: must hold at most 32 steps, got 33"},
        {R"({"arpeggio":{"rate":10,"semitones":[0,1e30]}})",
         "test: arpeggio.semitones: must be a list of numbers between -48 and 48"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SoundSynth::FromJsonText(c.json, "test", error), nullptr) << c.json.substr(0, 80);
        // The JSON is cut to 80 characters, as 200 layers would flood the test output.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "json: " << c.json.substr(0, 80) << "\nerror: " << error;
    }
    // The largest definition allowed is still made.
    std::string error;
    // Layer count, duration and sample rate all sit exactly on their upper limits, so the limits
    // are inclusive. This mixes 16 * 480000 = 7.68 million layer samples into one clip of 10 s.
    EXPECT_NE(SoundSynth::FromJsonText(Layers(16, 10, 48000), "test", error), nullptr) << error;
}

}  // namespace
