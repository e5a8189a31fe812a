/*
 * Turns events raised by enemies, weapons, the player, pickups and the wallet into the figures of
 * one run. Awake subscribes, the handlers forward what they hear to statistics_, and the game
 * state broadcasts mark where waves start and end. The first end state leads to Finish, which sets
 * finished_, shows the figures and, if keepHistory is on, appends a record. From then on the flag
 * keeps later hits, pickups and frame time out of the figures.
 */
#include "game/runs/RunStatisticsTracker.h"

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/CurrencyManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/runs/RunHistory.h"
#include "game/runs/RunStatisticsPanel.h"
#include "game/stats/CharacterDataSO.h"
#include "game/waves/WaveManager.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSelectionManager.h"

namespace {

std::string LocalTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The pattern gives 16 characters for a four-digit year, so 32 bytes leave room for the
    // terminator.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    return stamp;
}

}  // namespace

void RunStatisticsTracker::Awake() {
    ConnectEnemiesAndWeapons();
    ConnectPlayer();
    ConnectPickups();
}

void RunStatisticsTracker::ConnectEnemiesAndWeapons() {
    // The handlers capture this, so their connections must not outlive the tracker; connections_
    // holds them as a member.
    connections_.push_back(Enemy::onDefeated.Connect([this](const std::string& kind) {
        if (!finished_) statistics_.EnemyDefeated(kind);
    }));
    connections_.push_back(Weapon::onEnemyHit.Connect([this](const WeaponDataSO& weapon, int damage) {
        if (!finished_) statistics_.EnemyHit(weapon, damage);
    }));
    connections_.push_back(WeaponSelectionManager::onStartingWeaponGiven.Connect(
        [this](const WeaponDataSO& weapon, int level) { statistics_.StartingWeaponGiven(weapon, level); }));
    connections_.push_back(CharacterSelectionManager::onCharacterSelected.Connect(
        [this](const CharacterDataSO& character) { statistics_.CharacterChosen(character.Name()); }));
}

void RunStatisticsTracker::ConnectPlayer() {
    connections_.push_back(PlayerHealth::onDamageTaken.Connect([this](float health) {
        if (!finished_) statistics_.DamageTaken(health);
    }));
    connections_.push_back(PlayerHealth::onAttackDodged.Connect([this](engine::Vector2) {
        if (!finished_) statistics_.AttackDodged();
    }));
    connections_.push_back(PlayerHealth::onHealthRecovered.Connect([this](float health) {
        if (!finished_) statistics_.HealthRecovered(health);
    }));
    connections_.push_back(PlayerHealth::onLifeStolen.Connect([this](float health) {
        if (!finished_) statistics_.LifeStolen(health);
    }));
    connections_.push_back(PlayerLevel::onLevelUp.Connect([this](int level) {
        if (!finished_) statistics_.LevelReached(level);
    }));
}

void RunStatisticsTracker::ConnectPickups() {
    connections_.push_back(Candy::onCollected.Connect([this](Candy&) {
        if (!finished_) statistics_.CandyCollected(CurrencyManager::kCandyValue);
    }));
    connections_.push_back(Cash::onCollected.Connect([this](Cash&) {
        if (!finished_) statistics_.CashCollected(CurrencyManager::kCashValue);
    }));
    // The event carries no amount, so the handler reads the balance itself and passes on the new
    // total, not the change.
    connections_.push_back(CurrencyManager::onUpdated.Connect([this] {
        if (!finished_ && CurrencyManager::instance)
            statistics_.WalletChanged(CurrencyManager::instance->Currency());
    }));
}

void RunStatisticsTracker::Start() {
    // The coins the run starts with were not collected, and spending counts down from them.
    if (CurrencyManager::instance) statistics_.WalletChanged(CurrencyManager::instance->Currency());
}

void RunStatisticsTracker::Update() {
    if (!finished_) statistics_.Tick(engine::Time::deltaTime());
}

void RunStatisticsTracker::GameStateChangedCallback(GameState gameState) {
    // A repeated end broadcast stops here, so one run is not shown or appended twice.
    if (finished_) return;
    switch (gameState) {
        case GameState::GAME: statistics_.WaveStarted(); break;
        // Both states can follow the same wave, so WaveEnded may be called twice in a row and has
        // to bear it.
        case GameState::WAVETRANSITION:
        case GameState::SHOP: statistics_.WaveEnded(); break;
        case GameState::STAGECOMPLETE:
            // The last wave has to be closed before Finish reads wavesSurvived for the panel and
            // the record.
            statistics_.WaveEnded();
            Finish(true);
            break;
        // No WaveEnded here: the wave the player died in is not reported as ended.
        case GameState::GAMEOVER: Finish(false); break;
        default: break;
    }
}

void RunStatisticsTracker::Finish(bool stageComplete) {
    // Set before the panel is shown, so an event raised meanwhile cannot make the panel and the
    // record differ.
    finished_ = true;
    const engine::Ref<RunStatisticsPanel>& panel = stageComplete ? stageCompletePanel : gameoverPanel;
    if (panel) panel->Show(statistics_, WaveCount());
    if (keepHistory) RunHistory(RunHistory::DefaultPath()).Append(Record(stageComplete));
}

// Without a wave manager the total falls back to the waves survived: after 7 waves it returns 7,
// as if the stage had no more.
int RunStatisticsTracker::WaveCount() const {
    return waveManager ? static_cast<int>(waveManager->waves.size()) : statistics_.wavesSurvived();
}

// Copies the figures as they stand at the call, and finishedAt is the time of the call, so the
// result describes a finished run only once the run is over.
RunRecord RunStatisticsTracker::Record(bool stageComplete) const {
    RunRecord run;
    run.character = statistics_.character();
    run.startingWeapon = statistics_.startingWeapon();
    run.stageComplete = stageComplete;
    run.wavesSurvived = statistics_.wavesSurvived();
    run.waveCount = WaveCount();
    run.secondsSurvived = statistics_.secondsSurvived();
    run.enemiesDefeated = statistics_.enemiesDefeated();
    run.levelReached = statistics_.levelReached();
    run.finishedAt = LocalTimeNow();
    return run;
}
