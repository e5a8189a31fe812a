/*
 * Turns the pause keys, an unhandled Back and a lost focus into calls on the game manager. The
 * paused_ flag is not set where those calls are made: it follows the manager's own events, so a
 * pause or resume that starts elsewhere, such as from a panel's button, keeps it right too. Each
 * route acts only in the GAME state.
 */
#include "game/feedback/PauseControls.h"

#include "engine/platform/Application.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Input.h"
#include "game/flow/GameManager.h"

using engine::Input;

void PauseControls::Awake() {
    pausedConnection_ = GameManager::onGamePaused.Connect([this] { paused_ = true; });
    resumedConnection_ = GameManager::onGameResumed.Connect([this] { paused_ = false; });
    focusConnection_ =
        engine::Application::onFocusChanged.Connect([this](bool focused) { FocusChangedCallback(focused); });
    backConnection_ = engine::FocusNavigator::onBackUnhandled.Connect([this] { BackCallback(); });
}

void PauseControls::GameStateChangedCallback(GameState gameState) { state_ = gameState; }

void PauseControls::Update() {
    const bool pauseKey =
        Input::GetKeyDown(engine::Key::P) || Input::GetGamepadButtonDown(engine::GamepadButton::Start);
    if (state_ == GameState::GAME && pauseKey) TogglePause();
}

// Relies on Update to have checked the state.
void PauseControls::TogglePause() {
    if (!gameManager) return;
    if (paused_) {
        gameManager->ResumeButtonCallback();
    } else {
        gameManager->PauseButtonCallback();
    }
}

// Back with no dialog open: during a wave it pauses (and Resume, the pause panel's back
// button, takes the next one).
void PauseControls::BackCallback() { PauseWave(); }

void PauseControls::FocusChangedCallback(bool focused) {
    // Regaining focus does nothing, so the wave stays paused.
    if (!focused) PauseWave();
}

void PauseControls::PauseWave() {
    // The paused_ check keeps a second loss of focus from raising onGamePaused again.
    if (state_ == GameState::GAME && !paused_ && gameManager) gameManager->PauseButtonCallback();
}
