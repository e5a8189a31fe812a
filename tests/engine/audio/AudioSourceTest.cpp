/*
 * Checks when a sound source starts and stops, using the audio mode in which the source keeps its
 * own clock and frames decide when playing ends. The fixture prepares the static time and audio
 * state before each test, then adds speakers to the scene of its own engine. A test starts a
 * source and runs frames of 1/60 s until it reports that it has stopped, so expected times are
 * compared with a whole number of frames.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using engine::AudioClip;
using engine::AudioMode;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// A silent clip of the given length: without sound output only its length matters.
std::shared_ptr<AudioClip> ClipOf(float seconds) {
    return AudioClip::FromFloat("clip", std::vector<float>(static_cast<size_t>(seconds * 1000), 0.f), 1000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        AudioSystem::Init(AudioMode::None);
    }
    AudioSource& AddSource(float seconds, bool playOnAwake = false) {
        // The scope closes on return, after the clip and playOnAwake are set, so a source that
        // plays on awake is already playing when the caller gets it.
        engine::Scene::BuildScope scope(engine.scene());
        auto& source = engine.scene().CreateGameObject("speaker").AddComponent<AudioSource>();
        source.clip = ClipOf(seconds);
        source.playOnAwake = playOnAwake;
        return source;
    }
    // Runs 60 fps frames until the source stops; the seconds it played, or -1 after 10 s.
    float SecondsUntilStopped(const AudioSource& source) {
        for (int frame = 1; frame <= 600; ++frame) {
            engine.RunFrame(1.f / 60.f);
            if (!source.isPlaying()) return frame / 60.f;
        }
        return -1.f;
    }
    engine::Engine engine;
};

TEST_F(AudioSourceTest, PlayingEndsAfterTheClipLengthDividedByPitch) {
    const struct {
        float seconds, pitch, expected;
    } cases[] = {
        {0.5f, 1.f, 0.5f}, {1.f, 1.f, 1.f}, {1.f, 2.f, 0.5f}, {0.5f, 0.5f, 1.f}, {0.25f, 1.05f, 0.238f}};
    for (const auto& c : cases) {
        AudioSource& source = AddSource(c.seconds);
        source.pitch = c.pitch;
        EXPECT_FALSE(source.isPlaying());
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        // A stop is seen only after a whole frame, hence the tolerance of 1.5 frames: 0.25 s at
        // pitch 1.05 lasts 14.3 frames and is seen after frame 15, at 0.25 s.
        EXPECT_NEAR(SecondsUntilStopped(source), c.expected, 1.5f / 60.f)
            << c.seconds << " s at pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, PlayAgainRestartsLoopKeepsPlayingStopStops) {
    AudioSource& source = AddSource(0.5f);
    source.Play();
    // 20 frames use up 0.33 s of the clip; without a restart only about 0.17 s would remain.
    for (int i = 0; i < 20; ++i) engine.RunFrame(1.f / 60.f);
    source.Play();  // from the start again: a full half second more
    EXPECT_NEAR(SecondsUntilStopped(source), 0.5f, 1.5f / 60.f);

    source.loop = true;
    source.Play();
    // Three seconds are six passes of the clip, so a time below 0.5 shows that the position wraps.
    for (int i = 0; i < 180; ++i) engine.RunFrame(1.f / 60.f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PausedGameTimeDoesNotPauseSound) {
    AudioSource& source = AddSource(0.5f);
    // With game time at a standstill the source must still advance by the real frame time.
    engine::Time::SetTimeScale(0.f);
    source.Play();
    EXPECT_NEAR(SecondsUntilStopped(source), 0.5f, 1.5f / 60.f);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenActivatedAndDeactivationStops) {
    AudioSource& source = AddSource(2.f, true);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());

    AudioSource& quiet = AddSource(2.f, false);
    EXPECT_FALSE(quiet.isPlaying());
    quiet.clip = nullptr;
    quiet.Play();  // nothing to play
    EXPECT_FALSE(quiet.isPlaying());
}

}  // namespace
