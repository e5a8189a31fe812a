#pragma once
// The shop's heading: which wave the player has just survived.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

namespace engine {
class Text;
}
class WaveManager;

class ShopHeader : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<WaveManager> waveManager;
    engine::Ref<engine::Text> headerText;

    void GameStateChangedCallback(GameState gameState) override;
};
