/*
 * Writes how far the run got, using a wave number stored at each GAME state and read back at
 * GAMEOVER.
 */
#include "game/waves/RunSummary.h"

#include <string>

#include "game/waves/WaveManager.h"

void RunSummary::GameStateChangedCallback(GameState gameState) {
    if (!waveManager) return;
    const size_t waves = waveManager->waves.size();
    if (gameState == GameState::GAME) {
        // Index 2 is stored as 3 and stays so until the next GAME state, even if the manager's
        // index moves on first.
        waveFought_ = waveManager->currentWaveIndex() + 1;
    } else if (gameState == GameState::GAMEOVER && gameoverText) {
        gameoverText->text =
            "You fell in wave " + std::to_string(waveFought_) + " of " + std::to_string(waves);
    } else if (gameState == GameState::STAGECOMPLETE && stageCompleteText) {
        stageCompleteText->text = "All " + std::to_string(waves) + " waves survived!";
    }
}
