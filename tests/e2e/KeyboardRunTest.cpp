// A run started and played through with keys and controller buttons only, in the real main
// scene: the focus frame, the moves between buttons, presses and the way back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Input.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::GamepadButton;
using engine::Key;

struct KeyboardRun : ::testing::Test {
    engine::testing::SceneHarness h;

    KeyboardRun() {
        EXPECT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    ~KeyboardRun() override { engine::Time::SetTimeScale(1.f); }

    // A press and a release a frame apart, each frame started as the app starts it, then a
    // frame for what the press opened to settle.
    void Tap(Key key) {
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            engine::Input::SetKey(key, down);
            h.Step();
        }
        engine::Input::BeginFrame();
        h.Step();
    }
    void Tap(GamepadButton button) {
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            engine::Input::SetGamepadButton(button, down);
            h.Step();
        }
        engine::Input::BeginFrame();
        h.Step();
    }
    engine::FocusNavigator& navigator() { return *engine::FocusNavigator::current(); }
    std::string Focused() {
        const engine::GameObject* focused = navigator().focused();
        return focused && navigator().isFrameShown() ? focused->name() : "(no frame)";
    }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
};

TEST_F(KeyboardRun, KeysTakeThePlayerThroughTheMenuIntoARunAndBackOutOfItsDialogs) {
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "PlayButton") << "the first key shows the frame";
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "CharactersButton");
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "SettingsButton");
    Tap(Key::Enter);
    ASSERT_TRUE(ui().settingsPanel->activeSelf());
    EXPECT_NE(Focused(), "SettingsButton") << "the menu lies under the settings' backdrop";
    Tap(Key::Escape);
    EXPECT_FALSE(ui().settingsPanel->activeSelf());
    EXPECT_EQ(Focused(), "SettingsButton") << "back where the dialog was opened";

    Tap(Key::Up);
    Tap(Key::Enter);
    ASSERT_TRUE(ui().weaponSelectionPanel->activeSelf());
    EXPECT_EQ(Focused(), "WeaponCard1");
    Tap(Key::Right);
    Tap(Key::Enter);
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "StartButton") << "Start can be used once a card is chosen";
    Tap(Key::Enter);
    EXPECT_EQ(h.logs().Count("Game state: GAME"), 1);
    EXPECT_EQ(Focused(), "(no frame)") << "during the wave the arrows steer the hero";

    Tap(Key::Escape);
    ASSERT_TRUE(ui().pausePanel->activeSelf());
    EXPECT_EQ(Focused(), "ResumeButton");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "RetryButton");
    Tap(Key::Down);
    Tap(Key::Enter);
    ASSERT_TRUE(ui().restartConfirmationPanel->activeSelf());
    EXPECT_EQ(Focused(), "ConfirmRestartButton");
    Tap(Key::Escape);
    EXPECT_FALSE(ui().restartConfirmationPanel->activeSelf()) << "Back is Keep Playing";
    EXPECT_EQ(Focused(), "RestartButton");
    Tap(Key::Escape);
    EXPECT_FALSE(ui().pausePanel->activeSelf()) << "Back on the pause panel is Resume";
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(KeyboardRun, AControllerAloneStartsARunShopsAndFinishesIt) {
    Tap(GamepadButton::DPadDown);
    Tap(GamepadButton::South);
    Tap(GamepadButton::South);
    Tap(GamepadButton::DPadDown);
    Tap(GamepadButton::South);
    ASSERT_EQ(h.logs().Count("Game state: GAME"), 1);

    Tap(GamepadButton::Start);
    EXPECT_TRUE(ui().pausePanel->activeSelf());
    Tap(GamepadButton::East);
    EXPECT_FALSE(ui().pausePanel->activeSelf()) << "B is Back: Resume";

    GameManager::instance->SetGameState(GameState::WAVETRANSITION);
    h.Step();
    Tap(GamepadButton::DPadRight);
    EXPECT_EQ(Focused(), "UpgradeContainer2");
    Tap(GamepadButton::South);
    EXPECT_EQ(h.logs().Count("Game state: SHOP"), 1) << "the bonus taken, on to the shop";

    // Down to the bottom row and along it to the right; the offers and Reroll cannot be paid
    // for yet and are passed over, and the frame stops at the last button of the row.
    for (int i = 0; i < 3; ++i) Tap(GamepadButton::DPadDown);
    for (int i = 0; i < 5; ++i) Tap(GamepadButton::DPadRight);
    EXPECT_EQ(Focused(), "NextWaveButton");
    Tap(GamepadButton::South);
    EXPECT_EQ(h.logs().Count("Game state: GAME"), 2);

    GameManager::instance->SetGameState(GameState::GAMEOVER);
    h.Step();
    EXPECT_EQ(Focused(), "RetryButton") << "the frame moves to the new screen by itself";
    Tap(GamepadButton::DPadRight);
    EXPECT_EQ(Focused(), "GameOverMenuButton");
    Tap(GamepadButton::South);
    h.Step(2);
    EXPECT_TRUE(ui().menuPanel->activeSelf()) << "the run is over and the menu is back";
}

}  // namespace
