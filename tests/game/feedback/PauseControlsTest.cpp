// The pause keys and the pause on a lost focus, in the real main scene.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/flow/UIManager.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::Key;

// Every test starts outside a wave: the constructor only loads the main scene and takes two steps,
// and a test that needs a wave calls StartRun itself.
struct PauseKeys : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    PauseKeys() {
        EXPECT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    // Focus and time scale are set through static calls, not through the harness, and some tests
    // end paused or unfocused, so both are put back before the next test.
    ~PauseKeys() override {
        engine::Application::SetFocused(true);
        engine::Time::SetTimeScale(1.f);
    }
    void StartRun() {
        EXPECT_TRUE(MainSceneStart::BeginRun(driver));
        h.Step();
    }
    // A press and a release a frame apart; each frame starts as the app starts it.
    void Tap(Key key) {
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            engine::Input::SetKey(key, down);
            h.Step();
        }
        // Opens one more input frame without a step, so that later steps outside Tap do not run in
        // the input frame of the release.
        engine::Input::BeginFrame();
    }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
    // Needs stopped time and a visible panel together. A false result proves only that one of them
    // is gone, which is why the wave test also checks that the time scale is back at 1.
    bool Paused() { return engine::Time::timeScale() == 0.f && ui().pausePanel->activeSelf(); }
};

TEST_F(PauseKeys, EscapeOrPPausesAndResumesAWave) {
    StartRun();
    for (Key key : {Key::Escape, Key::P}) {
        Tap(key);
        EXPECT_TRUE(Paused());
        Tap(key);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
    }
}

TEST_F(PauseKeys, LosingFocusPausesAndComingBackDoesNotResume) {
    StartRun();
    engine::Application::SetFocused(false);
    h.Step();
    EXPECT_TRUE(Paused());
    engine::Application::SetFocused(true);
    h.StepSeconds(1.f);
    EXPECT_TRUE(Paused()) << "only the player resumes";
    Tap(Key::Escape);
    EXPECT_FALSE(Paused());
}

TEST_F(PauseKeys, OutsideAWaveTheKeysAndFocusLeaveTheTimeAlone) {
    Tap(Key::P);
    engine::Application::SetFocused(false);
    h.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(ui().pausePanel->activeSelf());
}

TEST_F(PauseKeys, EscapeClosesTheOpenDialogFirst) {
    ASSERT_TRUE(driver.ClickButton("SettingsButton"));
    Tap(Key::Escape);
    EXPECT_FALSE(ui().settingsPanel->activeSelf());

    // The second half needs a wave: the first Escape pauses, the button opens the confirmation
    // over the pause, and the next Escape may close only that top dialog.
    StartRun();
    Tap(Key::Escape);
    ASSERT_TRUE(driver.ClickButton("RestartButton"));
    ASSERT_TRUE(ui().restartConfirmationPanel->activeSelf());
    Tap(Key::Escape);
    EXPECT_FALSE(ui().restartConfirmationPanel->activeSelf());
    EXPECT_TRUE(Paused()) << "back on the pause panel";
}

}  // namespace
