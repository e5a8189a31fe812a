#pragma once
// Picks the tune of the background music source for the screen shown: the menu tune on the
// menu and the end screens, the battle tune from the start of a wave through the level-ups
// and the shop until the run ends. A change of tune keeps the source's playing state, so a
// muted source stays silent and takes the new tune when the music is switched on again.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class BackgroundMusic : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> menuTune;
    std::shared_ptr<engine::AudioClip> battleTune;

    void GameStateChangedCallback(GameState gameState) override;

private:
    // The tune for the state; nullptr keeps what plays.
    std::shared_ptr<engine::AudioClip> TuneFor(GameState gameState) const;
};
