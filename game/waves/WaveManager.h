#pragma once
// Runs the stage's waves: each lasts waveDuration seconds, during which its segments
// spawn enemies around the player. When the timer runs out the survivors vanish without
// drops and the game moves on (wave transition or shop), or completes the stage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/flow/IGameStateListener.h"
#include "game/waves/Wave.h"

class Player;
class WaveManagerUI;

class WaveManager : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<Player> player;
    float waveDuration = 20.f;
    std::vector<Wave> waves;

    void GameStateChangedCallback(GameState gameState) override;
    void Awake() override;
    void Update() override;

    int currentWaveIndex() const { return currentWaveIndex_; }
    float timer() const { return timer_; }
    bool isTimerOn() const { return isTimerOn_; }
    const std::vector<float>& localCounters() const { return localCounters_; }

private:
    void StartWave(int waveIndex);
    void ManageCurrentWave();
    void StartWaveTransition();
    void DefeatAllEnemies();
    engine::Vector2 GetSpawnPosition() const;
    void ShowTimer(const std::string& text);
    void ShowWave(const std::string& text);

    engine::Ref<WaveManagerUI> ui_;
    float timer_ = 0.f;
    bool isTimerOn_ = false;
    int currentWaveIndex_ = 0;
    std::vector<float> localCounters_;
};
