/*
 * Times shots and fires them from a bullet pool that Awake creates. AutoAim adds frame time and,
 * once the delay has passed, aims at the stored player and goes through InstantShoot, which the
 * boss calls directly without the timer. Bullets come back through ReleaseBullet.
 */
#include "game/enemies/RangeEnemyAttack.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyBullet.h"
#include "game/player/Player.h"

void RangeEnemyAttack::Awake() {
    bulletPool_ = std::make_unique<engine::PrefabPool<EnemyBullet>>(
        scene(), bulletPrefab, nullptr, [this](EnemyBullet& bullet) { bullet.Configure(*this); },
        [this](EnemyBullet& bullet) { ReadyBullet(bullet); });
}

void RangeEnemyAttack::Start() {
    // Shots per second become seconds per shot: a frequency of 2 gives a delay of 0.5.
    attackDelay_ = 1.f / attackFrequency;
    // The first call of AutoAim fires at once.
    attackTimer_ = attackDelay_;
}

void RangeEnemyAttack::OnDestroy() {
    // Idle bullets go with their owner; bullets in flight remove themselves when they end.
    if (bulletPool_) bulletPool_->Clear();
}

void RangeEnemyAttack::StorePlayer(Player& player) { player_ = engine::Ref<Player>(player); }

void RangeEnemyAttack::AutoAim() { ManageShooting(); }

void RangeEnemyAttack::ManageShooting() {
    attackTimer_ += engine::Time::deltaTime();
    if (attackTimer_ < attackDelay_) return;
    // Time beyond the delay is dropped, so the next shot waits a full delay. The timer restarts
    // even when Shoot finds no player.
    attackTimer_ = 0.f;
    Shoot();
}

void RangeEnemyAttack::Shoot() {
    if (!player_) return;
    const engine::Vector2 toPlayer = player_->GetCenter() - engine::ToVector2(ShootingPosition());
    InstantShoot(engine::Normalized(toPlayer));
}

void RangeEnemyAttack::InstantShoot(engine::Vector2 direction) {
    if (!bulletPool_) return;
    if (!bulletPrefab) {
        engine::Log::Error("RangeEnemyAttack on " + gameObject().name() + " has no bullet template");
        return;
    }
    // Get has already run ReadyBullet, so the bullet is reset and in place before it is launched.
    if (EnemyBullet* bullet = bulletPool_->Get()) bullet->Shoot(damage, direction);
}

void RangeEnemyAttack::ReleaseBullet(EnemyBullet& bullet) {
    if (bulletPool_) bulletPool_->Release(bullet);
}

engine::Vector3 RangeEnemyAttack::ShootingPosition() const {
    return shootingPoint ? shootingPoint->position() : transform().position();
}

void RangeEnemyAttack::ReadyBullet(EnemyBullet& bullet) {
    bullet.Reload();
    bullet.transform().SetPosition(ShootingPosition());
}
