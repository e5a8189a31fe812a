#include "game/shop/ShopHeader.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/waves/WaveManager.h"

void ShopHeader::GameStateChangedCallback(GameState gameState) {
    if (gameState != GameState::SHOP || !headerText || !waveManager) return;
    // The wave manager has moved on to the next wave already: its index counts the waves done.
    headerText->text = "Wave " + std::to_string(waveManager->currentWaveIndex()) + " survived!";
}
