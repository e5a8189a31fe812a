#pragma once
// A sound for every event a player should hear: hits and critical hits, deaths of enemies and
// of the boss, the warning of a boss's arrival, the hero hurt and dodging, candy, cash and chest pickups,
// level-ups, a bonus card taken, the shop's purchases, rerolls, merges and recycling (in the shop
// and of a chest's object), button presses, the start and end of a wave, game over and stage
// complete. Each cue has its own
// source under this object, plays only while sound effects are on (AudioManager), and
// repeats at most every kMinGap seconds, so a burst of hits reads as a rattle, not a roar.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

namespace engine {
class AudioSource;
}
class PlayerHealth;
class PlayerLevel;

class FeedbackSounds : public engine::Component, public IGameStateListener {
public:
    enum class Cue {
        EnemyHit,
        CriticalHit,
        EnemyDeath,
        BossDeath,
        BossArrival,
        PlayerHurt,
        Dodge,
        CandyPickup,
        CashPickup,
        ChestPickup,
        LevelUp,
        ButtonTap,
        WaveStart,
        WaveEnd,
        GameOver,
        StageComplete,
        BonusChosen,
        Purchase,
        Reroll,
        Merge,
        Recycle,
    };
    static constexpr int kCueCount = static_cast<int>(Cue::Recycle) + 1;
    // Real seconds before one cue plays again.
    static constexpr float kMinGap = 0.06f;

    // The content sound of a cue ("Feedback/Enemy Hit").
    static std::string SoundName(Cue cue);

    // Authored: the player's health and level, watched for hurt and level-ups.
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<PlayerLevel> playerLevel;

    // The source of a cue (null before Awake).
    const engine::AudioSource* source(Cue cue) const;

    void Awake() override;
    void Update() override;
    void GameStateChangedCallback(GameState gameState) override;

private:
    void MakeSources();
    void Connect();
    void WatchPlayer();
    void Play(Cue cue);

    std::array<engine::Ref<engine::AudioSource>, kCueCount> sources_;
    std::array<double, kCueCount> lastPlayed_{};
    GameState state_ = GameState::MENU;
    float lastHealth_ = -1.f;
    int lastLevel_ = -1;
    engine::Connection hitConnection_;
    engine::Connection deathConnection_;
    engine::Connection bossDeathConnection_;
    engine::Connection bossArrivalConnection_;
    engine::Connection dodgeConnection_;
    engine::Connection candyConnection_;
    engine::Connection cashConnection_;
    engine::Connection chestConnection_;
    engine::Connection buttonConnection_;
    engine::Connection bonusConnection_;
    engine::Connection purchaseConnection_;
    engine::Connection rerollConnection_;
    engine::Connection mergeConnection_;
    engine::Connection recycleConnection_;
    engine::Connection chestRecycleConnection_;
};
