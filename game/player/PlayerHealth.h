#pragma once
// The player's health and the five stats that act on it: maximum health, armor, dodge,
// life steal and recovery. Keeps the health bar and text of the game screen current and
// ends the run (GAMEOVER) when health reaches 0.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/stats/IPlayerStatsDependency.h"

class PlayerHealth : public engine::Component, public IPlayerStatsDependency {
public:
    // Raised with the player's position when a hit is dodged.
    static inline engine::Event<engine::Vector2> onAttackDodged;
    // Raised when the health has reached 0, before the run ends.
    static inline engine::Event<> onPassedAway;
    // Health lost to a hit that was not dodged (after armor, at most the health left).
    static inline engine::Event<float> onDamageTaken;
    // Health gained back by recovery over time, and by life steal on the weapons' hits.
    static inline engine::Event<float> onHealthRecovered;
    static inline engine::Event<float> onLifeStolen;

    // Raised by every hit that takes health.
    engine::Event<> onHurt;

    // Authored
    int32_t baseMaxHealth = 0;
    // False when a listener of onPassedAway ends the run itself, once the blow has landed.
    bool endsRunOnDeath = true;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Text> healthText;

    // A hit of damage points: dodged by chance, reduced by armor, never below 0 health.
    void TakeDamage(int damage);
    void UpdateStats(PlayerStatsManager& playerStatsManager) override;

    float health() const { return health_; }
    float maxHealth() const { return maxHealth_; }
    float healthRecoveryTimer() const { return healthRecoveryTimer_; }

    // "37 / 50": the whole part of the health, then the maximum as its shortest plain decimal
    // ("100000", not "1e+05").
    static std::string FormatHealth(float health, float maxHealth);

    void Awake() override;
    void Update() override;

private:
    void EnemyTookDamageCallback(int damage, engine::Vector2 enemyPos, bool isCriticalHit);
    bool ShouldDodge() const;
    void RecoverHealth();
    void PassAway();
    void UpdateUI();

    float maxHealth_ = 0.f;
    float health_ = 0.f;
    float armor_ = 0.f;
    float lifeSteal_ = 0.f;
    float dodge_ = 0.f;
    float healthRecoverySpeed_ = 0.f;
    float healthRecoveryTimer_ = 0.f;
    float healthRecoveryDuration_ = 0.f;
    engine::Connection enemyDamageConnection_;
};
