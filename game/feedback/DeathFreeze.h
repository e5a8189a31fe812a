#pragma once
// The blow that fells the hero lands: the game stands still for a moment, the hero's hurt
// flash held on screen, before the run ends (GAMEOVER) and the game-over panel comes up.
// The moment counts real time, but not while the game is paused, and a resume within it
// keeps the game still. Nothing of the game moves meanwhile, so no rule changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/flow/IGameStateListener.h"

class DeathFreeze : public engine::Component, public IGameStateListener {
public:
    static constexpr float kSeconds = 0.5f;

    bool isFreezing() const { return freezing_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void GameStateChangedCallback(GameState gameState) override;

private:
    void PlayerPassedAwayCallback();
    void GameResumedCallback();
    void StopFreezing();
    static void EndRun();

    GameState state_ = GameState::MENU;
    bool freezing_ = false;
    bool paused_ = false;
    float remaining_ = 0.f;
    engine::Connection deathConnection_;
    engine::Connection pausedConnection_;
    engine::Connection resumedConnection_;
};
