#pragma once
// Shoots pooled EnemyBullets from a shooting point: at the player every attackDelay
// seconds while AutoAim is called (the range enemy within range), or in any direction at
// once (InstantShoot, the boss's fans). Bullets are root objects: they outlive the enemy.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/PrefabPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}  // namespace engine

class EnemyBullet;
class Player;

class RangeEnemyAttack : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Transform> shootingPoint;  // where bullets start (the object itself if unset)
    engine::Prefab<EnemyBullet> bulletPrefab;
    int damage = 1;
    float attackFrequency = 1.f;  // shots per second

    void StorePlayer(Player& player);
    // One frame of shooting at the player.
    void AutoAim();
    // Fires one bullet along direction now.
    void InstantShoot(engine::Vector2 direction);
    // Takes a bullet back into the pool.
    void ReleaseBullet(EnemyBullet& bullet);

    float attackDelay() const { return attackDelay_; }
    float attackTimer() const { return attackTimer_; }
    const engine::PrefabPool<EnemyBullet>* bulletPool() const { return bulletPool_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ManageShooting();
    void Shoot();
    engine::Vector3 ShootingPosition() const;

    // A bullet handed out by the pool: reset and placed at the shooting point.
    void ReadyBullet(EnemyBullet& bullet);

    engine::Ref<Player> player_;
    float attackDelay_ = 1.f;
    float attackTimer_ = 0.f;
    std::unique_ptr<engine::PrefabPool<EnemyBullet>> bulletPool_;
};
