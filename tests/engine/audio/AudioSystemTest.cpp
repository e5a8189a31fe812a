// The real OpenAL mixer, run on the loopback device so that it works on any machine.
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::AudioMode;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// OpenAL Soft dithers its 16-bit output: silence reads as a sample or two of 1/32767.
constexpr float kDitherLevel = 4.f / 32767.f;

class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        if (AudioSystem::Init(AudioMode::Loopback) != AudioMode::Loopback)
            GTEST_SKIP() << "no ALC_SOFT_loopback";
    }
    void TearDown() override {
        AudioSystem::Shutdown();
        engine::AudioMixer::Reset();
    }

    AudioSource& AddTone(float seconds) {
        std::string error;
        auto clip = engine::SoundSynth::FromJsonText(
            R"({"wave":"square","frequency":440,"duration":)" + std::to_string(seconds) + "}", "tone", error);
        EXPECT_TRUE(clip) << error;
        engine::Scene::BuildScope scope(engine.scene());
        auto& source = engine.scene().CreateGameObject("speaker").AddComponent<AudioSource>();
        source.clip = clip;
        source.playOnAwake = false;
        return source;
    }
    // Mixes 60 fps frames until the source stops: seconds of mixing, or -1 after 5 s.
    float MixUntilStopped(const AudioSource& source, float& loudest) {
        loudest = 0.f;
        for (int frame = 1; frame <= 300; ++frame) {
            engine.RunFrame(1.f / 60.f);
            AudioSystem::Update(1.f / 60.f);
            loudest = std::max(loudest, AudioSystem::LastRenderPeak());
            if (!source.isPlaying()) return frame / 60.f;
        }
        return -1.f;
    }
    engine::Engine engine;
};

TEST_F(LoopbackTest, MixerPlaysTheClipAtItsPitch) {
    const struct { float pitch, expected; } cases[] = {{1.f, 0.5f}, {2.f, 0.25f}, {0.5f, 1.f}};
    for (const auto& c : cases) {
        AudioSource& source = AddTone(0.5f);
        source.pitch = c.pitch;
        source.Play();
        float loudest = 0.f;
        // OpenAL mixes in blocks, so the end is seen within a couple of frames.
        EXPECT_NEAR(MixUntilStopped(source, loudest), c.expected, 2.5f / 60.f) << "pitch " << c.pitch;
        EXPECT_GT(loudest, 0.1f) << "pitch " << c.pitch;
    }
    // With nothing playing the mix falls silent once the mixer's short fade-out has passed
    // (left: a bit or two of dither).
    AudioSystem::Update(0.1f);
    AudioSystem::Update(0.1f);
    EXPECT_LT(AudioSystem::LastRenderPeak(), kDitherLevel);
}

TEST_F(LoopbackTest, VolumeZeroIsSilentAndShutdownStopsEverything) {
    AudioSource& source = AddTone(1.f);
    source.volume = 0.f;
    source.Play();
    AudioSystem::Update(0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(AudioSystem::LastRenderPeak(), kDitherLevel);

    AudioSystem::Shutdown();
    EXPECT_EQ(AudioSystem::mode(), AudioMode::None);
    // The OpenAL source is gone; the component goes on by its own clock and can play again.
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(LoopbackTest, AGroupsVolumeTurnsItsPlayingSourcesDownAndLeavesTheOtherGroup) {
    // The loudest sample of a few frames of mixing.
    const auto peak = [this] {
        float loudest = 0.f;
        for (int frame = 0; frame < 6; ++frame) {
            engine.RunFrame(1.f / 60.f);
            AudioSystem::Update(1.f / 60.f);
            loudest = std::max(loudest, AudioSystem::LastRenderPeak());
        }
        return loudest;
    };
    const struct {
        engine::AudioGroup source, turned;
        float share;
    } cases[] = {
        {engine::AudioGroup::Music, engine::AudioGroup::Music, 0.25f},
        {engine::AudioGroup::Effects, engine::AudioGroup::Effects, 0.5f},
        {engine::AudioGroup::Effects, engine::AudioGroup::Music, 1.f},
    };
    for (const auto& c : cases) {
        engine::AudioMixer::Reset();
        AudioSource& source = AddTone(2.f);
        source.group = c.source;
        source.volume = 0.5f;
        source.Play();
        const float full = peak();
        ASSERT_GT(full, 0.05f);
        engine::AudioMixer::SetVolume(c.turned, c.share);
        peak();  // the gain glides to its new value within a frame or two
        EXPECT_NEAR(peak() / full, c.share, 0.08f) << "share " << c.share;
        EXPECT_FLOAT_EQ(source.effectiveVolume(), 0.5f * engine::AudioMixer::Volume(c.source));
        source.Stop();
    }
}

TEST(AudioMixerTest, VolumesStayBetweenSilentAndFull) {
    const struct { float given, kept; } cases[] = {{0.3f, 0.3f}, {1.5f, 1.f}, {-2.f, 0.f}, {NAN, 0.f}};
    for (const auto& c : cases) {
        engine::AudioMixer::SetVolume(engine::AudioGroup::Music, c.given);
        EXPECT_FLOAT_EQ(engine::AudioMixer::Volume(engine::AudioGroup::Music), c.kept) << c.given;
        EXPECT_FLOAT_EQ(engine::AudioMixer::Volume(engine::AudioGroup::Effects), 1.f) << "the other group";
    }
    engine::AudioMixer::Reset();
    EXPECT_FLOAT_EQ(engine::AudioMixer::Volume(engine::AudioGroup::Music), 1.f);
}

TEST(AudioSystemTest, MissingDeviceFallsBackToLoopbackAndSaysSoOnce) {
    AudioSystem::ForgetFallbackNotice();
    engine::LogCapture logs;
    const std::string fallback = "no sound device could be opened";
    ASSERT_EQ(AudioSystem::Init(AudioMode::Device, "No Such Sound Card"), AudioMode::Loopback);
    EXPECT_EQ(logs.CountContaining(fallback), 1);
    ASSERT_EQ(AudioSystem::Init(AudioMode::Device, "No Such Sound Card"), AudioMode::Loopback);
    EXPECT_EQ(logs.CountContaining(fallback), 1);
    AudioSystem::Shutdown();
}

}  // namespace
