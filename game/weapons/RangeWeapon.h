#pragma once
// A weapon that shoots. While the closest enemy in range exists it points straight at the
// enemy's centre and fires a pooled bullet each time its attack delay has passed; without a
// target its timer stands still and it eases back to pointing up. Its range grows with its
// level and with the player's Range stat.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/weapons/Weapon.h"

namespace engine {
class Transform;
}
class Bullet;

class RangeWeapon : public Weapon {
public:
    // Raised after every shot (screen shake and vibration listen).
    static inline engine::Event<> onBulletShot;

    // The animator state of a shot's recoil (played from its start on every shot).
    static constexpr const char* attackState = "Attack";

    // Authored
    engine::Prefab<Bullet> bulletPrefab;
    engine::Ref<engine::Transform> shootingPoint;  // where bullets appear

    // Returns a bullet to the pool.
    void ReleaseBullet(Bullet& bullet);
    // Bullets made by this weapon's pool and not destroyed (for tests and tools).
    const engine::ObjectPool<Bullet*>* pool() const { return bulletPool_.get(); }

    void UpdateStats(PlayerStatsManager& playerStatsManager) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Bullet* CreateFunction();
    void ActionOnGet(Bullet* bullet);
    void ActionOnRelease(Bullet* bullet);
    void ActionOnDestroy(Bullet* bullet);

    void AutoAim();
    void ManageShooting();
    void Shoot();
    engine::Vector3 ShootingPosition() const;

    std::unique_ptr<engine::ObjectPool<Bullet*>> bulletPool_;
};
