/*
 * Carries a shot from launch to release. Shoot starts the lifetime timer and the motion; a hit or
 * that timer, whichever comes first, ends the flight through Release. The first enemy struck stays
 * in target_ and blocks further hits, so Reload has to run before the bullet is shot again.
 */
#include "game/weapons/Bullet.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Enemy.h"
#include "game/weapons/RangeWeapon.h"

void Bullet::Awake() {
    rig_ = GetComponent<engine::Rigidbody2D>();
    collider_ = GetComponent<engine::Collider2D>();
}

void Bullet::Configure(RangeWeapon& rangeWeapon) { rangeWeapon_ = rangeWeapon; }

void Bullet::Shoot(int damage, engine::Vector2 direction, bool isCriticalHit) {
    Invoke(&Bullet::Release, lifetime);
    damage_ = damage;
    isCriticalHit_ = isCriticalHit;
    if (rangeWeapon_) weaponData_ = rangeWeapon_->WeaponData();
    transform().SetRight(engine::ToVector3(direction));
    // At the default speed of 10 and a lifetime of 1 second, a miss covers about 10 units.
    if (rig_) rig_->SetVelocity(direction * moveSpeed);
}

void Bullet::Reload() {
    target_.reset();
    if (rig_) rig_->SetVelocity({0.f, 0.f});
    if (collider_) collider_->SetEnabled(true);
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // One enemy per bullet; everything that is not an enemy is flown through.
    if (target_) return;
    if (!IsInLayerMask(other.gameObject().layer(), enemyMask)) return;
    Enemy* enemy = other.GetComponent<Enemy>();
    if (!enemy) return;
    target_ = *enemy;
    // Drops the pending timed release; left running, it could cut short the bullet's next flight
    // once the pool has handed it out again.
    CancelInvoke();
    Attack(*enemy);
    Release();
}

void Bullet::Attack(Enemy& enemy) {
    enemy.TakeDamage(damage_, isCriticalHit_);
    if (weaponData_) Weapon::onEnemyHit.Invoke(*weaponData_, damage_);
}

void Bullet::Release() {
    if (!gameObject().activeSelf()) return;  // released already
    if (rangeWeapon_) {
        rangeWeapon_->ReleaseBullet(*this);
    } else {
        // Its weapon was recycled or merged away while it flew: nothing takes it back.
        gameObject().SetActive(false);
        scene().Destroy(gameObject());
    }
}

bool Bullet::IsInLayerMask(int layer, engine::LayerMask layerMask) { return layerMask.Contains(layer); }
