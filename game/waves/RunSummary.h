#pragma once
// The line under the title of the game over and stage complete screens: how far the run got.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/flow/IGameStateListener.h"

class WaveManager;

class RunSummary : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<WaveManager> waveManager;
    engine::Ref<engine::Text> gameoverText;
    engine::Ref<engine::Text> stageCompleteText;

    void GameStateChangedCallback(GameState gameState) override;

private:
    // The wave of the last GAME state, counted from 1: bullets fired before a wave ended can
    // still fell the player in the shop, when the wave manager already points at the next.
    int waveFought_ = 1;
};
