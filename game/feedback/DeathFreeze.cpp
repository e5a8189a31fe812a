#include "game/feedback/DeathFreeze.h"

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerHealth.h"

void DeathFreeze::Awake() {
    deathConnection_ = PlayerHealth::onPassedAway.Connect([this] { PlayerPassedAwayCallback(); });
    pausedConnection_ = GameManager::onGamePaused.Connect([this] { paused_ = true; });
    resumedConnection_ = GameManager::onGameResumed.Connect([this] { GameResumedCallback(); });
}

void DeathFreeze::PlayerPassedAwayCallback() {
    // More blows while frozen change nothing; a bullet landing after the wave (in the shop,
    // or once the run is over) ends the run at once, as there is no fight to hold.
    if (freezing_) return;
    if (state_ != GameState::GAME) {
        EndRun();
        return;
    }
    freezing_ = true;
    remaining_ = kSeconds;
    engine::Time::SetTimeScale(0.f);
}

void DeathFreeze::GameResumedCallback() {
    paused_ = false;
    if (freezing_) engine::Time::SetTimeScale(0.f);
}

void DeathFreeze::Update() {
    if (!freezing_ || paused_) return;
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ > 0.f) return;
    StopFreezing();
    EndRun();
}

void DeathFreeze::GameStateChangedCallback(GameState gameState) {
    state_ = gameState;
    if (gameState != GameState::GAME) StopFreezing();
}

void DeathFreeze::OnDestroy() { StopFreezing(); }

void DeathFreeze::StopFreezing() {
    if (!freezing_) return;
    freezing_ = false;
    engine::Time::SetTimeScale(1.f);
}

void DeathFreeze::EndRun() {
    if (GameManager::instance) GameManager::instance->SetGameState(GameState::GAMEOVER);
}
