#pragma once
// A bullet of a range enemy or the boss. It flies straight, spinning, and hurts the player
// once on touch; it goes back to its owner's pool when it hits or 5 s (scaled) after it was
// handed out. Only colliders carrying a Player matter: it flies through everything else.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

class RangeEnemyAttack;

class EnemyBullet : public engine::Component {
public:
    static constexpr float kLifetime = 5.f;

    // Authored
    float moveSpeed = 1.f;     // world units per second
    float angularSpeed = 0.f;  // spin, degrees per second

    void Configure(RangeEnemyAttack& rangeEnemyAttack);
    void Shoot(int damage, engine::Vector2 direction);
    // Ready to be fired again: still, collider on, a fresh 5 s life.
    void Reload();

    int damage() const { return damage_; }
    engine::Ref<RangeEnemyAttack> rangeEnemyAttack() const { return rangeEnemyAttack_; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ScheduleRelease();
    void Release();

    engine::Ref<engine::Rigidbody2D> rig_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<RangeEnemyAttack> rangeEnemyAttack_;
    int damage_ = 0;
};
