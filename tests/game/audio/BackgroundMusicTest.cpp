// The background music picks the menu or the battle tune by game state and keeps its
// source's playing state across a change of tune.
#include "game/audio/BackgroundMusic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/SceneHarness.h"

namespace {

// The samples are all zero, so the tests tell the tunes apart by name or by pointer and not by
// sound. 22050 samples at 22050 per second last one second.
std::shared_ptr<engine::AudioClip> Tune(const char* name) {
    return engine::AudioClip::FromFloat(name, std::vector<float>(22050, 0.f), 22050);
}

struct Music : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::AudioSource* source = nullptr;
    BackgroundMusic* music = nullptr;

    void SetUp() override {
        auto& object = h.scene().CreateGameObject("AudioManager");
        source = &object.AddComponent<engine::AudioSource>();
        // Leaves starting to the tests: the source plays only if a test calls Play, which is how
        // the muted case is set up.
        source->playOnAwake = false;
        source->loop = true;
        music = &object.AddComponent<BackgroundMusic>();
        music->source = *source;
        music->menuTune = Tune("menu");
        music->battleTune = Tune("battle");
        // The source starts on the menu tune, so a change to a menu state has nothing to replace.
        source->clip = music->menuTune;
    }
};

TEST_F(Music, TheBattleTunePlaysFromTheWaveUntilTheRunEnds) {
    struct Step {
        GameState state;
        const char* tune;
    };
    // The order matters, since each step starts from the tune the one before it left. The shop and
    // the wave transition keep the battle tune, both ways of ending a run return to the menu tune,
    // and a second run switches again.
    const Step run[] = {
        {GameState::MENU, "menu"},     {GameState::WEAPONSELECTION, "menu"},
        {GameState::GAME, "battle"},   {GameState::WAVETRANSITION, "battle"},
        {GameState::SHOP, "battle"},   {GameState::GAME, "battle"},
        {GameState::GAMEOVER, "menu"}, {GameState::MENU, "menu"},
        {GameState::GAME, "battle"},   {GameState::STAGECOMPLETE, "menu"},
    };
    source->Play();
    for (const Step& step : run) {
        music->GameStateChangedCallback(step.state);
        EXPECT_EQ(source->clip->name(), step.tune) << ToString(step.state);
        EXPECT_TRUE(source->isPlaying()) << ToString(step.state);
    }
}

TEST_F(Music, AMutedSourceTakesTheNewTuneAndStaysSilent) {
    // Play was never called, so the clip must change without starting the source.
    music->GameStateChangedCallback(GameState::GAME);
    EXPECT_EQ(source->clip, music->battleTune);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Music, ATuneAlreadyPlayingIsNotStartedAgain) {
    source->Play();
    // Lets the tune run on so that its position is above zero; a restart would put it back to 0.
    h.Step(30);
    const float into = source->time();
    ASSERT_GT(into, 0.f);
    music->GameStateChangedCallback(GameState::WEAPONSELECTION);
    EXPECT_FLOAT_EQ(source->time(), into) << "the menu tune goes on from the menu to the weapon choice";
}

}  // namespace
