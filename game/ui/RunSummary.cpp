/*
 * Fills in the result line of the game over or stage complete screen when the game enters that
 * state; other states leave both texts alone.
 */
#include "game/ui/RunSummary.h"

#include <string>

#include "game/managers/WaveManager.h"

void RunSummary::GameStateChangedCallback(GameState gameState) {
    if (!waveManager) return;
    const size_t waves = waveManager->waves.size();
    // Each text is tested together with its state, so either one may be left unset.
    if (gameState == GameState::GAMEOVER && gameoverText) {
        // The wave being fought when the player fell, counted from 1.
        const int reached = waveManager->currentWaveIndex() + 1;
        gameoverText->text = "You fell in wave " + std::to_string(reached) + " of " + std::to_string(waves);
    } else if (gameState == GameState::STAGECOMPLETE && stageCompleteText) {
        stageCompleteText->text = "All " + std::to_string(waves) + " waves survived!";
    }
}
