/*
 * Holds what the weapon kinds share: deriving the fighting numbers, finding a target, rolling
 * damage and sounding the attack. A level change goes through UpgradeTo, which stores the level
 * first because the stat calculation reads it, then rebuilds the numbers through the virtual
 * UpdateStats, or through ConfigureStats when the scene has no player stats. Awake creates the
 * audio source, and until then PlayAttackSound does nothing.
 */
#include "game/weapons/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "game/audio/AudioManager.h"
#include "game/content/WeaponAnimations.h"
#include "game/enemies/Enemy.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/WeaponDataSO.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/weapons/EnemyTargets.h"

void Weapon::Awake() {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    if (weaponData) source.clip = engine::SoundLibrary::Clip(weaponData->AttackSound());
    audioSource_ = source;
    if (animator && weaponData && !weaponData->AnimatorOverride().empty()) {
        if (auto overrides =
                WeaponAnimations::Override(weaponData->AnimatorOverride(), weaponData->Prefab().kind))
            animator->SetOverrideController(std::move(overrides));
    }
}

void Weapon::Upgrade() { UpgradeTo(level_ + 1); }

void Weapon::UpgradeTo(int targetLevel) {
    level_ = targetLevel;
    // A weapon that enters a slot or merges fights with the player's stats from its first
    // frame, not only from the next stat broadcast.
    if (auto* playerStats = scene().FindObjectOfType<PlayerStatsManager>()) {
        UpdateStats(*playerStats);
    } else {
        ConfigureStats();
    }
}

int Weapon::GetRecyclePrice() const {
    return weaponData ? WeaponStatsCalculator::GetRecyclePrice(*weaponData, level_) : 0;
}

void Weapon::ConfigureStats() {
    // Without a data asset the numbers keep the values they had.
    if (!weaponData) return;
    const StatDictionary stats = WeaponStatsCalculator::GetStats(*weaponData, level_);
    const auto value = [&stats](Stat stat) {
        const float* found = stats.Find(stat);
        return found ? *found : 0.f;
    };
    damage_ = engine::Mathf::RoundToInt(value(Stat::Attack));
    // Attacks per second become seconds per attack: a speed of 2 gives a delay of 0.5.
    attackDelay_ = 1.f / value(Stat::AttackSpeed);
    criticalChance_ = engine::Mathf::RoundToInt(value(Stat::CriticalChance));
    criticalPercent_ = value(Stat::CriticalPercent);
    range_ = value(Stat::Range);
}

void Weapon::ApplyPlayerStats(PlayerStatsManager& playerStatsManager) {
    // The lines below change the members in place, so they need fresh level values; otherwise a
    // second call would scale numbers that were already scaled.
    ConfigureStats();
    const auto factor = [&playerStatsManager](Stat stat) {
        // Player stats count as percentages here: 50 gives a factor of 1.5, which turns damage 10
        // into 15 and, by division, a delay of 0.6 into 0.4.
        return playerStatsManager.GetStatValue(stat) / 100.f + 1.f;
    };
    damage_ = engine::Mathf::RoundToInt(factor(Stat::Attack) * static_cast<float>(damage_));
    attackDelay_ = attackDelay_ / factor(Stat::AttackSpeed);
    criticalChance_ =
        engine::Mathf::RoundToInt(factor(Stat::CriticalChance) * static_cast<float>(criticalChance_));
    // Added rather than scaled: a level value of 2 and a player value of 0.5 make 2.5, which
    // GetDamage uses directly as the damage multiplier.
    criticalPercent_ = criticalPercent_ + playerStatsManager.GetStatValue(Stat::CriticalPercent);
}

Enemy* Weapon::GetClosestEnemy() const { return EnemyTargets::Closest(Position2D(), range_, enemyMask); }

int Weapon::GetDamage(bool& isCriticalHit) const {
    isCriticalHit = false;
    // 101 outcomes, 0 to 100: a chance of 0 still crits on a draw of 0.
    const int draw = engine::Random::Range(0, 101);
    // A chance of 5 crits on draws 0 to 5, which is 6 of the 101 outcomes. A chance of 100 or more
    // crits on every draw, a negative one on none.
    if (draw > criticalChance_) return damage_;
    isCriticalHit = true;
    return engine::Mathf::RoundToInt(criticalPercent_ * static_cast<float>(damage_));
}

void Weapon::PlayAttackSound() {
    if (!audioSource_) return;
    // Drawn whether or not it sounds, so a seed plays the same run with the sound switched off.
    audioSource_->pitch = engine::Random::Range(minAttackPitch, maxAttackPitch);
    if (!AudioManager::CanPlaySFX()) return;
    audioSource_->Play();
}

engine::Vector2 Weapon::Position2D() const { return engine::ToVector2(transform().position()); }

void Weapon::TurnUpToward(engine::Vector2 target) {
    // At 60 frames per second and the default aimLerp of 8, each frame covers about 0.13 of the
    // remaining way. The clamp keeps a frame longer than 0.125 seconds from overshooting the
    // target.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * aimLerp);
    transform().SetUp(engine::Mathf::Lerp(transform().up(), engine::ToVector3(target), t));
}
