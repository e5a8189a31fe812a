#pragma once
// Keys for pausing, and the pause that comes by itself. During a wave P or the controller's
// Start pauses and resumes, and so does Back (Esc, or B on a controller) when no dialog's
// back button takes it first (the focus navigator presses those: Resume on the pause panel,
// Keep Playing on the restart question). When the window loses focus or is minimised a
// running wave pauses and stays paused until the player resumes it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

class GameManager;

class PauseControls : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<GameManager> gameManager;

    bool isPaused() const { return paused_; }

    void Awake() override;
    void Update() override;
    void GameStateChangedCallback(GameState gameState) override;

private:
    void TogglePause();
    void BackCallback();
    void FocusChangedCallback(bool focused);
    // Pauses a running wave; nothing outside one or when it is paused already.
    void PauseWave();

    GameState state_ = GameState::MENU;
    bool paused_ = false;
    engine::Connection pausedConnection_;
    engine::Connection resumedConnection_;
    engine::Connection focusConnection_;
    engine::Connection backConnection_;
};
