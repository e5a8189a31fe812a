#pragma once
// Keys for pausing and for closing dialogs, and the pause that comes by itself. During a
// wave Esc or P pauses and resumes; Esc first closes an open dialog (the restart question,
// the settings, the characters screen). When the window loses focus or is minimised a
// running wave pauses and stays paused until the player resumes it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

class GameManager;
class UIManager;

class PauseControls : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<GameManager> gameManager;
    engine::Ref<UIManager> uiManager;

    bool isPaused() const { return paused_; }

    void Awake() override;
    void Update() override;
    void GameStateChangedCallback(GameState gameState) override;

private:
    // Closes the topmost open dialog; false when none was open.
    bool CloseDialog();
    void TogglePause();
    void FocusChangedCallback(bool focused);

    GameState state_ = GameState::MENU;
    bool paused_ = false;
    engine::Connection pausedConnection_;
    engine::Connection resumedConnection_;
    engine::Connection focusConnection_;
};
