/*
 * Moves a run between its states by broadcasting each change to the scene's listeners, and stops
 * game time during a pause. Start announces the menu, so each load of the scene begins there.
 */
#include "game/flow/GameManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/flow/IGameStateListener.h"
#include "game/player/Player.h"
#include "game/utilities/Singleton.h"

void GameManager::Awake() { singleton::Claim(instance, *this); }

void GameManager::OnDestroy() { singleton::Release(instance, *this); }

void GameManager::Start() { SetGameState(GameState::MENU); }

void GameManager::SetGameState(GameState gameState) {
    engine::Log::Info("Game state: " + std::string(ToString(gameState)));
    // The calls are synchronous, so a listener that sets another state from its callback nests a
    // second broadcast inside this one, and the listeners after it hear the newer state first.
    for (IGameStateListener* listener : scene().FindObjectsOfType<IGameStateListener>()) {
        listener->GameStateChangedCallback(gameState);
    }
}

void GameManager::StartWeaponSelection() { SetGameState(GameState::WEAPONSELECTION); }
void GameManager::StartGame() { SetGameState(GameState::GAME); }
void GameManager::StartShop() { SetGameState(GameState::SHOP); }

void GameManager::WaveCompletedCallback() {
    // Without a player the run goes straight to the shop.
    const bool leveledUp = Player::instance && Player::instance->HasLeveledUp();
    SetGameState(leveledUp ? GameState::WAVETRANSITION : GameState::SHOP);
}

void GameManager::ManageGameover() {
    engine::SceneManager& scenes = engine::Engine::current()->sceneManager();
    // Loading the active scene by its own name is what starts the run over.
    scenes.LoadScene(scenes.GetActiveScene().name());
}

void GameManager::PauseButtonCallback() {
    // Time stops before the event goes out, so its listeners already run at scale 0.
    engine::Time::SetTimeScale(0.f);
    onGamePaused.Invoke();
}

void GameManager::ResumeButtonCallback() {
    engine::Time::SetTimeScale(1.f);
    onGameResumed.Invoke();
}

void GameManager::RestartFromPause() {
    // The time scale is process-wide and would stay 0 in the reloaded scene.
    engine::Time::SetTimeScale(1.f);
    ManageGameover();
}
