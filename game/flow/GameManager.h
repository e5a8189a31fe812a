#pragma once
// Drives a run through its states. It stores no state: a change is a broadcast to every
// IGameStateListener on an active object, and each listener does its own part.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    static inline engine::Event<> onGamePaused;
    static inline engine::Event<> onGameResumed;

    void SetGameState(GameState gameState);
    void StartWeaponSelection();
    void StartGame();
    void StartShop();
    // End of a wave or a bonus pick: one wave transition per level earned, then the shop.
    void WaveCompletedCallback();
    // Reloads the scene: the run starts over at the menu.
    void ManageGameover();
    void PauseButtonCallback();
    void ResumeButtonCallback();
    void RestartFromPause();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
