/*
 * Carries an enemy's shot: it sets the bullet moving, damages the player on contact and gives the
 * bullet back to the attack that fired it. Configure names that attack, Reload readies a used
 * bullet and Shoot launches it. A flight ends by a hit or by its lifetime running out, and a hit
 * cancels the timer so that the bullet is released once.
 */
#include "game/enemies/EnemyBullet.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/player/Player.h"

namespace {
// A shot aimed almost exactly left is tilted a little upward.
constexpr float kLeftTolerance = 0.01f;
constexpr float kLeftTilt = 0.01f;
}  // namespace

void EnemyBullet::Awake() {
    rig_ = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    collider_ = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    ScheduleRelease();
}

void EnemyBullet::Configure(RangeEnemyAttack& rangeEnemyAttack) {
    rangeEnemyAttack_ = engine::Ref<RangeEnemyAttack>(rangeEnemyAttack);
}

void EnemyBullet::Shoot(int damage, engine::Vector2 direction) {
    damage_ = damage;
    // A direction of (-1, 0) becomes (-1, 0.01), and both the facing and the velocity use the
    // tilted value.
    if (std::abs(direction.x + 1.f) < kLeftTolerance) direction.y += kLeftTilt;
    transform().SetRight(engine::Vector3(direction, 0.f));
    if (!rig_) return;
    rig_->SetVelocity(direction * moveSpeed);
    rig_->SetAngularVelocity(angularSpeed);
}

void EnemyBullet::Reload() {
    if (rig_) {
        rig_->SetVelocity(engine::Vector2(0.f));
        rig_->SetAngularVelocity(0.f);
    }
    if (collider_) collider_->SetEnabled(true);
    // The old timer must go before a new one starts, or it would cut the next flight short.
    engine::tween::Cancel(gameObject());
    ScheduleRelease();
}

void EnemyBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    // The pending timed release must not hand the bullet back a second time.
    engine::tween::Cancel(gameObject());
    player->TakeDamage(damage_);
    // With the collider off the bullet cannot hit again until Reload switches it back on.
    if (collider_) collider_->SetEnabled(false);
    Release();
}

void EnemyBullet::ScheduleRelease() {
    engine::tween::DelayedCall(gameObject(), kLifetime, [self = engine::Ref<EnemyBullet>(this)] {
        if (self) self->Release();
    });
}

void EnemyBullet::Release() {
    if (rangeEnemyAttack_) {
        rangeEnemyAttack_->ReleaseBullet(*this);
    } else {
        // The enemy that fired it is gone, and its pool with it.
        scene().Destroy(gameObject());
    }
}
