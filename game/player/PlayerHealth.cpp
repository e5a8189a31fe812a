/*
 * A stat broadcast sets the limits and refills the health; after that TakeDamage lowers it, while
 * life steal and timed recovery raise it towards the maximum. Those three raise an event with the
 * amount really applied, then redraw the bar and text. The life steal comes from an event shared
 * by all enemies, connected in Awake. A hit that leaves no health goes on to PassAway.
 */
#include "game/player/PlayerHealth.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerStatsManager.h"

namespace {
// Recovery heals this much per step; HealthRecoverySpeed sets the steps per second.
constexpr float kRecoveryStep = 0.1f;
// A recovery speed of 0 or below still means a (very slow) step.
constexpr float kMinRecoverySpeed = 0.0001f;
}  // namespace

void PlayerHealth::Awake() {
    enemyDamageConnection_ =
        Enemy::onDamageTaken.Connect([this](int damage, engine::Vector2 enemyPos, bool isCriticalHit) {
            EnemyTookDamageCallback(damage, enemyPos, isCriticalHit);
        });
}

void PlayerHealth::UpdateStats(PlayerStatsManager& playerStatsManager) {
    const int extraHealth = engine::Mathf::TruncateToInt(playerStatsManager.GetStatValue(Stat::MaxHealth));
    // At least 1, however negative the stat: a base of 10 with -30 gives 1.
    maxHealth_ = static_cast<float>(std::max(baseMaxHealth + extraHealth, 1));
    health_ = maxHealth_;
    UpdateUI();
    armor_ = playerStatsManager.GetStatValue(Stat::Armor);
    lifeSteal_ = playerStatsManager.GetStatValue(Stat::LifeSteal) / 100.f;
    dodge_ = playerStatsManager.GetStatValue(Stat::Dodge);
    healthRecoverySpeed_ =
        std::max(playerStatsManager.GetStatValue(Stat::HealthRecoverySpeed), kMinRecoverySpeed);
    // The minimum speed keeps this division finite: speed 5 gives a step every 0.2 seconds, speed
    // 0 one every 10000.
    healthRecoveryDuration_ = 1.f / healthRecoverySpeed_;
}

void PlayerHealth::TakeDamage(int damage) {
    if (ShouldDodge()) {
        onAttackDodged.Invoke(engine::ToVector2(transform().position()));
        return;
    }
    // Armor 200 turns a hit of 50 into 40, and 1000 or more turns it into 0. Negative armor
    // enlarges the hit: -500 makes it 75.
    const float realDamage =
        engine::Mathf::Clamp(1.f - armor_ / 1000.f, 0.f, 10000.f) * static_cast<float>(damage);
    const float taken = std::min(realDamage, health_);
    health_ -= taken;
    onDamageTaken.Invoke(taken);
    UpdateUI();
    // A hit that armor absorbs in full has still raised onDamageTaken, with 0, but does not count
    // as hurt.
    if (taken > 0.f) onHurt.Invoke();
    if (health_ <= 0.f) PassAway();
}

// Dodge 25 avoids about a quarter of the hits, 0 or below none.
bool PlayerHealth::ShouldDodge() const { return engine::Random::Range(0.f, 100.f) < dodge_; }

void PlayerHealth::EnemyTookDamageCallback(int damage, engine::Vector2 /*enemyPos*/, bool /*isCriticalHit*/) {
    if (health_ >= maxHealth_) return;
    // Life steal 10 is held as 0.1, so a hit of 30 gives 3 health, or less when less is missing.
    const float stolen = std::min(lifeSteal_ * static_cast<float>(damage), maxHealth_ - health_);
    health_ += stolen;
    onLifeStolen.Invoke(stolen);
    UpdateUI();
}

void PlayerHealth::Update() {
    if (maxHealth_ > health_) RecoverHealth();
}

void PlayerHealth::RecoverHealth() {
    healthRecoveryTimer_ += engine::Time::deltaTime();
    if (healthRecoveryTimer_ < healthRecoveryDuration_) return;
    // Time beyond the duration is dropped, so a long frame still heals one step at most.
    healthRecoveryTimer_ = 0.f;
    const float recovered = std::min(kRecoveryStep, maxHealth_ - health_);
    health_ += recovered;
    onHealthRecovered.Invoke(recovered);
    UpdateUI();
}

void PlayerHealth::PassAway() {
    onPassedAway.Invoke();
    if (endsRunOnDeath && GameManager::instance) GameManager::instance->SetGameState(GameState::GAMEOVER);
}

std::string PlayerHealth::FormatHealth(float health, float maxHealth) {
    // The shortest plain decimal that reads back as the same float: 50 shows as "50", 12.5 as
    // "12.5" and 100000 as "100000", never in exponent form. The largest float has 39 digits.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), maxHealth, std::chars_format::fixed).ptr;
    return std::to_string(engine::Mathf::TruncateToInt(health)) + " / " + std::string(buffer, end);
}

void PlayerHealth::UpdateUI() {
    if (healthSlider && maxHealth_ > 0.f) healthSlider->SetValue(health_ / maxHealth_);
    if (healthText) healthText->text = FormatHealth(health_, maxHealth_);
}
