/*
 * Swaps the music source's clip when a game state calls for another tune, restarting playback only
 * if it was running.
 */
#include "game/audio/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"

void BackgroundMusic::GameStateChangedCallback(GameState gameState) {
    std::shared_ptr<engine::AudioClip> tune = TuneFor(gameState);
    // An equal tune returns early, so going from MENU to WEAPONSELECTION does not start the music
    // over.
    if (!source || !tune || tune == source->clip) return;
    const bool playing = source->isPlaying();
    source->clip = std::move(tune);
    if (playing) source->Play();
}

std::shared_ptr<engine::AudioClip> BackgroundMusic::TuneFor(GameState gameState) const {
    switch (gameState) {
        case GameState::MENU:
        case GameState::WEAPONSELECTION:
        case GameState::GAMEOVER:
        case GameState::STAGECOMPLETE: return menuTune;
        case GameState::GAME: return battleTune;
        case GameState::WAVETRANSITION:
        case GameState::SHOP: break;
    }
    return nullptr;
}
