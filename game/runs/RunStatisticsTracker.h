#pragma once
// Counts the run's figures (RunStatistics) from the events the game raises anyway: the state
// broadcasts for the waves and the time, the enemies' defeats, the weapons' hits, the hits,
// dodges and healing of the player, the pickups, the wallet's changes, the level ups, the
// character chosen and the starting weapon. When the run ends (GAMEOVER or STAGECOMPLETE) it
// shows the figures on that end screen and adds the run to the run history, once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"
#include "game/runs/RunRecord.h"
#include "game/runs/RunStatistics.h"

class RunStatisticsPanel;
class WaveManager;

class RunStatisticsTracker : public engine::Component, public IGameStateListener {
public:
    // Authored
    engine::Ref<WaveManager> waveManager;  // the number of waves of the stage
    engine::Ref<RunStatisticsPanel> gameoverPanel;
    engine::Ref<RunStatisticsPanel> stageCompletePanel;
    bool keepHistory = true;  // add finished runs to the run history file

    const RunStatistics& statistics() const { return statistics_; }
    bool finished() const { return finished_; }
    // The run as the history keeps it.
    RunRecord Record(bool stageComplete) const;

    void GameStateChangedCallback(GameState gameState) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ConnectEnemiesAndWeapons();
    void ConnectPlayer();
    void ConnectPickups();
    void Finish(bool stageComplete);
    int WaveCount() const;

    RunStatistics statistics_;
    bool finished_ = false;
    std::vector<engine::Connection> connections_;
};
