#pragma once
// A weapon that shoots. While the closest enemy in range exists it points straight at the
// enemy's centre and fires a pooled bullet each time its attack delay has passed; without a
// target its timer stands still and it eases back to pointing up. Its range grows with its
// level and with the player's Range stat.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/PrefabPool.h"
#include "engine/core/Ref.h"
#include "game/weapons/Weapon.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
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
    // The flash at the muzzle that the recoil animates; hidden while reduced flashing is on.
    engine::Ref<engine::SpriteRenderer> muzzleFlash;

    // Returns a bullet to the pool.
    void ReleaseBullet(Bullet& bullet);
    // The pool of this weapon's bullets (null before Start), for tests and tools.
    const engine::PrefabPool<Bullet>* pool() const { return bulletPool_.get(); }

    void UpdateStats(PlayerStatsManager& playerStatsManager) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A bullet handed out by the pool: reset and placed at the shooting point.
    void ReadyBullet(Bullet& bullet);
    void AutoAim();
    void ManageShooting();
    void Shoot();
    engine::Vector3 ShootingPosition() const;

    std::unique_ptr<engine::PrefabPool<Bullet>> bulletPool_;
};
