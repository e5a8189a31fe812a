#pragma once
#include "game/flow/GameState.h"

// Told of every state change, synchronously, while its object is active.
class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;
    virtual void GameStateChangedCallback(GameState gameState) = 0;
};
