#pragma once
// A range weapon's shot. It flies straight at its own speed, strikes the first enemy it
// touches once and goes back to its weapon's pool on that hit or after one second. Bullets
// are root objects: once fired they do not follow the weapon or the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "game/arena/PhysicsLayers.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

class Enemy;
class RangeWeapon;
class WeaponDataSO;

class Bullet : public engine::Component {
public:
    // Seconds a bullet that hits nothing stays in flight.
    static constexpr float lifetime = 1.f;

    // Authored
    float moveSpeed = 10.f;  // world units per second
    engine::LayerMask enemyMask = 1 << PhysicsLayers::Enemy;

    void Configure(RangeWeapon& rangeWeapon);
    // Launches the bullet along direction (a unit vector).
    void Shoot(int damage, engine::Vector2 direction, bool isCriticalHit);
    // Resets it for reuse: no target, at rest, collider on.
    void Reload();

    int damage() const { return damage_; }
    bool isCriticalHit() const { return isCriticalHit_; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Release();
    void Attack(Enemy& enemy);
    static bool IsInLayerMask(int layer, engine::LayerMask layerMask);

    engine::Ref<engine::Rigidbody2D> rig_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<RangeWeapon> rangeWeapon_;
    // The kind of the weapon that fired it, which outlives a weapon recycled mid-flight.
    const WeaponDataSO* weaponData_ = nullptr;
    int damage_ = 0;
    bool isCriticalHit_ = false;
    engine::Ref<Enemy> target_;
};
