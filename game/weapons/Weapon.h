#pragma once
// Base of every weapon the player carries. A weapon works on its own: it finds the closest
// enemy within its range, turns toward it and attacks at its own rate, sometimes
// critically. Its numbers come from its data asset at its level, then from the player's
// stats, always recomputed from the level values so that nothing compounds: at each stat
// broadcast and at each change of level. MeleeWeapon swings, RangeWeapon shoots.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/arena/PhysicsLayers.h"
#include "game/stats/IPlayerStatsDependency.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class Enemy;
class WeaponDataSO;

class Weapon : public engine::Component, public IPlayerStatsDependency {
public:
    // A swing or a bullet of a weapon of this kind struck an enemy for this much damage.
    static inline engine::Event<const WeaponDataSO&, int> onEnemyHit;

    // The pitch of each attack sound is drawn from this range.
    static constexpr float minAttackPitch = 0.95f;
    static constexpr float maxAttackPitch = 1.05f;

    // Authored
    const WeaponDataSO* weaponData = nullptr;
    int enemyMask = 1 << PhysicsLayers::Enemy;
    engine::Ref<engine::Animator> animator;  // may be empty
    float aimLerp = 8.f;                     // how fast the weapon turns back to pointing up when idle

    const WeaponDataSO* WeaponData() const { return weaponData; }
    // Level index from 0; players see Level() + 1.
    int Level() const { return level_; }

    // The numbers the weapon fights with now.
    int damage() const { return damage_; }
    float attackDelay() const { return attackDelay_; }
    int criticalChance() const { return criticalChance_; }
    float criticalPercent() const { return criticalPercent_; }
    float range() const { return range_; }

    // One level up (a merge) / a given level (a new weapon in its slot), then the level stats
    // with the current stats of the scene's player on top (the level stats alone without one).
    void Upgrade();
    void UpgradeTo(int targetLevel);
    // The level-scaled recycle price of the weapon's asset.
    int GetRecyclePrice() const;

    void UpdateStats(PlayerStatsManager& playerStatsManager) override = 0;

    void Awake() override;

protected:
    // Sets the numbers from the weapon's level alone.
    void ConfigureStats();
    // The player's share, on top of fresh level stats: Attack, AttackSpeed, CriticalChance
    // and CriticalPercent. Range is each kind's own business.
    void ApplyPlayerStats(PlayerStatsManager& playerStatsManager);
    // The enemy whose position is strictly closest within range, or nullptr.
    Enemy* GetClosestEnemy() const;
    // The damage of one hit, with its own critical roll.
    int GetDamage(bool& isCriticalHit) const;
    void PlayAttackSound();

    engine::Vector2 Position2D() const;
    // Turns the up axis toward target by the frame's share of aimLerp (how an idle weapon
    // eases back to pointing up).
    void TurnUpToward(engine::Vector2 target);

    float range_ = 0.f;
    int damage_ = 0;
    float attackDelay_ = 1.f;
    float attackTimer_ = 0.f;
    int criticalChance_ = 0;
    float criticalPercent_ = 1.f;
    int level_ = 0;
    engine::Ref<engine::AudioSource> audioSource_;
};
