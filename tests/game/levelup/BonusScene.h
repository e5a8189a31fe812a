#pragma once
// A scene with everything the level-up step touches: the game manager, the player with its
// level, stats, health and carried objects, the wallet, the stat rows and the palette, and
// the wave transition manager with its real cards on a panel. Content is the game's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "game/flow/GameState.h"
#include "game/flow/IGameStateListener.h"
#include "game/stats/Stat.h"

class ChestObjectContainer;
class ObjectDataSO;
class PlayerHealth;
class PlayerLevel;
class PlayerObjects;
class PlayerStatsManager;
class UpgradeContainer;
class WaveTransitionManager;

class StateRecorder : public engine::Component, public IGameStateListener {
public:
    void GameStateChangedCallback(GameState gameState) override { states.push_back(gameState); }
    std::vector<GameState> states;
};

// What one bonus card shows.
struct CardView {
    Stat stat;
    std::string icon;
    std::string value;
};

class BonusScene : public ::testing::Test {
protected:
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};
    StateRecorder* recorder = nullptr;
    PlayerLevel* level = nullptr;
    PlayerStatsManager* stats = nullptr;
    PlayerHealth* health = nullptr;
    PlayerObjects* objects = nullptr;
    WaveTransitionManager* manager = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Candy until the player has gained that many more levels this wave.
    void EarnLevels(int levels);
    void CollectChests(int chests);
    // The run reaches the end of a wave.
    void EndWave();
    int Currency() const;

    std::vector<CardView> Cards() const;
    // Taps the bonus card at that index the way a player does.
    void TapCard(int index);
    // The chest card on screen, or nullptr.
    ChestObjectContainer* ChestCard() const;
    // The object the chest card shows (found by its name).
    const ObjectDataSO* ShownObject() const;
    bool CardsShown() const;
    GameState LastState() const { return recorder->states.back(); }
};
