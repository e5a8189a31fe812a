/*
 * Plays one sound per feedback cue. Awake makes a child AudioSource for each cue and then connects
 * cues to gameplay events; hurt and level-up are found by comparing the player's values on each
 * update, and wave and run cues come from game state changes. All these paths end in Play, which
 * applies the sound setting and a minimum gap per cue. A cue's value is the index of its name,
 * source and last-played time alike.
 */
#include "game/feedback/FeedbackSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/BossWarning.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/shop/InventoryManager.h"
#include "game/shop/ShopManager.h"
#include "game/weapons/WeaponMerger.h"

namespace {
// Indexed by the cue's value, so the order must match the Cue enum. Each name is also the last
// part of the clip's library name, so renaming one changes which clip is requested.
constexpr const char* kNames[FeedbackSounds::kCueCount] = {
    "Enemy Hit",    "Critical Hit",   "Enemy Death",  "Boss Death", "Boss Arrival", "Player Hurt", "Dodge",
    "Candy Pickup", "Cash Pickup",    "Chest Pickup", "Level Up",   "Button Tap",   "Wave Start",  "Wave End",
    "Game Over",    "Stage Complete", "Bonus Chosen", "Purchase",   "Reroll",       "Merge",       "Recycle",
};
// At time 0 this reads as 1000 seconds since the last play, so the gap does not hold back a cue's
// first sound.
constexpr double kNever = -1000.0;
}  // namespace

std::string FeedbackSounds::SoundName(Cue cue) {
    return std::string("Feedback/") + kNames[static_cast<int>(cue)];
}

const engine::AudioSource* FeedbackSounds::source(Cue cue) const {
    return sources_[static_cast<size_t>(cue)].get();
}

void FeedbackSounds::Awake() {
    // Times and sources are ready before Connect, so no event can reach Play while they are unset.
    lastPlayed_.fill(kNever);
    MakeSources();
    Connect();
}

void FeedbackSounds::MakeSources() {
    for (int i = 0; i < kCueCount; ++i) {
        const Cue cue = static_cast<Cue>(i);
        auto& object = scene().CreateGameObject(kNames[i], &transform());
        auto& audio = object.AddComponent<engine::AudioSource>();
        audio.playOnAwake = false;
        audio.clip = engine::SoundLibrary::Clip(SoundName(cue));
        sources_[static_cast<size_t>(i)] = audio;
    }
}

void FeedbackSounds::Connect() {
    hitConnection_ = Enemy::onDamageTaken.Connect(
        [this](int, engine::Vector2, bool critical) { Play(critical ? Cue::CriticalHit : Cue::EnemyHit); });
    deathConnection_ = Enemy::onPassedAway.Connect([this](engine::Vector2) { Play(Cue::EnemyDeath); });
    bossDeathConnection_ = Enemy::onBossPassedAway.Connect([this](engine::Vector2) { Play(Cue::BossDeath); });
    bossArrivalConnection_ = BossWarning::onBossAnnounced.Connect([this] { Play(Cue::BossArrival); });
    dodgeConnection_ = PlayerHealth::onAttackDodged.Connect([this](engine::Vector2) { Play(Cue::Dodge); });
    candyConnection_ = Candy::onCollected.Connect([this](Candy&) { Play(Cue::CandyPickup); });
    cashConnection_ = Cash::onCollected.Connect([this](Cash&) { Play(Cue::CashPickup); });
    chestConnection_ = Chest::onCollected.Connect([this] { Play(Cue::ChestPickup); });
    buttonConnection_ = engine::Button::onAnyPressed.Connect([this] { Play(Cue::ButtonTap); });
    bonusConnection_ = WaveTransitionManager::onBonusChosen.Connect([this] { Play(Cue::BonusChosen); });
    purchaseConnection_ = ShopManager::onItemBought.Connect([this] { Play(Cue::Purchase); });
    rerollConnection_ = ShopManager::onRerolled.Connect([this] { Play(Cue::Reroll); });
    mergeConnection_ = WeaponMerger::onMerge.Connect([this](Weapon&) { Play(Cue::Merge); });
    recycleConnection_ = InventoryManager::onItemRecycled.Connect([this] { Play(Cue::Recycle); });
    // Recycling a chest's object shares its cue with recycling from the inventory, and so shares
    // the gap between plays too.
    chestRecycleConnection_ =
        WaveTransitionManager::onChestObjectRecycled.Connect([this] { Play(Cue::Recycle); });
}

void FeedbackSounds::Update() { WatchPlayer(); }

void FeedbackSounds::WatchPlayer() {
    // Health only drops by a hit (recovery, life steal and new stats raise it); the level
    // only rises.
    if (playerHealth) {
        const float health = playerHealth->health();
        // A negative last value suppresses the cue, so a first reading is only recorded. Several
        // hits between two updates, say 10 to 7 to 5, count as one drop and play once; levels
        // below work the same way.
        if (lastHealth_ >= 0.f && health < lastHealth_) Play(Cue::PlayerHurt);
        lastHealth_ = health;
    }
    if (playerLevel) {
        const int level = playerLevel->level();
        if (lastLevel_ >= 0 && level > lastLevel_) Play(Cue::LevelUp);
        lastLevel_ = level;
    }
}

void FeedbackSounds::GameStateChangedCallback(GameState gameState) {
    // Worked out before state_ is overwritten, as it needs the state being left. GAME to SHOP ends
    // a wave; GAME to GAMEOVER gets only the game-over cue.
    const bool waveEnded =
        state_ == GameState::GAME && (gameState == GameState::WAVETRANSITION || gameState == GameState::SHOP);
    state_ = gameState;
    if (waveEnded) Play(Cue::WaveEnd);
    if (gameState == GameState::GAME) Play(Cue::WaveStart);
    if (gameState == GameState::GAMEOVER) Play(Cue::GameOver);
    if (gameState == GameState::STAGECOMPLETE) Play(Cue::StageComplete);
}

void FeedbackSounds::Play(Cue cue) {
    if (!AudioManager::CanPlaySFX()) return;
    const auto i = static_cast<size_t>(cue);
    // Unscaled time keeps the gap running while the time scale is 0, as during the death freeze.
    const double now = engine::Time::unscaledTimeAsDouble();
    // A repeat within the gap is dropped, not queued, and leaves the stored time alone, so a
    // stream of hits still sounds at intervals. Different cues do not hold each other back.
    if (now - lastPlayed_[i] < kMinGap || !sources_[i]) return;
    lastPlayed_[i] = now;
    sources_[i]->Play();
}
