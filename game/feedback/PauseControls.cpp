#include "game/feedback/PauseControls.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"

using engine::Input;
using engine::Key;

namespace {
bool IsOpen(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
}  // namespace

void PauseControls::Awake() {
    pausedConnection_ = GameManager::onGamePaused.Connect([this] { paused_ = true; });
    resumedConnection_ = GameManager::onGameResumed.Connect([this] { paused_ = false; });
    focusConnection_ =
        engine::Application::onFocusChanged.Connect([this](bool focused) { FocusChangedCallback(focused); });
}

void PauseControls::GameStateChangedCallback(GameState gameState) { state_ = gameState; }

void PauseControls::Update() {
    const bool escape = Input::GetKeyDown(Key::Escape);
    if (escape && CloseDialog()) return;
    if (state_ == GameState::GAME && (escape || Input::GetKeyDown(Key::P))) TogglePause();
}

bool PauseControls::CloseDialog() {
    if (!uiManager) return false;
    UIManager& ui = *uiManager;
    if (IsOpen(ui.restartConfirmationPanel)) {
        ui.HideRestartConfirmationPanel();
        return true;
    }
    if (IsOpen(ui.settingsPanel)) {
        ui.HideSettings();
        return true;
    }
    if (IsOpen(ui.characterSelectionPanel)) {
        ui.HideCharacterSelection();
        return true;
    }
    return false;
}

void PauseControls::TogglePause() {
    if (!gameManager) return;
    if (paused_) {
        gameManager->ResumeButtonCallback();
    } else {
        gameManager->PauseButtonCallback();
    }
}

void PauseControls::FocusChangedCallback(bool focused) {
    if (!focused && state_ == GameState::GAME && !paused_ && gameManager) gameManager->PauseButtonCallback();
}
