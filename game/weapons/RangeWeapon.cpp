#include "game/weapons/RangeWeapon.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/persistence/PlayerOptions.h"
#include "game/player/PlayerStatsManager.h"
#include "game/weapons/Bullet.h"

void RangeWeapon::UpdateStats(PlayerStatsManager& playerStatsManager) {
    ApplyPlayerStats(playerStatsManager);
    range_ = range_ + playerStatsManager.GetStatValue(Stat::Range) / 10.f;
}

void RangeWeapon::Start() {
    // Bullets are root objects: once fired they do not follow the weapon or the player.
    bulletPool_ = std::make_unique<engine::PrefabPool<Bullet>>(
        scene(), bulletPrefab, nullptr, [this](Bullet& bullet) { bullet.Configure(*this); },
        [this](Bullet& bullet) { ReadyBullet(bullet); });
}

void RangeWeapon::OnDestroy() {
    // Idle bullets go with their weapon; those in flight finish on their own.
    if (bulletPool_) bulletPool_->Clear();
}

void RangeWeapon::ReadyBullet(Bullet& bullet) {
    bullet.Reload();
    bullet.transform().SetPosition(ShootingPosition());
}

void RangeWeapon::ReleaseBullet(Bullet& bullet) {
    if (bulletPool_) bulletPool_->Release(bullet);
}

void RangeWeapon::Update() { AutoAim(); }

void RangeWeapon::AutoAim() {
    Enemy* enemy = GetClosestEnemy();
    if (!enemy) {
        TurnUpToward({0.f, 1.f});
        return;
    }
    // Range weapons aim at the enemy's centre, not its feet.
    const engine::Vector2 direction = engine::Normalized(enemy->GetCenter() - Position2D());
    transform().SetUp(engine::ToVector3(direction));
    ManageShooting();
}

void RangeWeapon::ManageShooting() {
    // The timer only runs while there is a target.
    attackTimer_ += engine::Time::deltaTime();
    if (attackTimer_ < attackDelay_) return;
    attackTimer_ = 0.f;
    Shoot();
}

void RangeWeapon::Shoot() {
    bool isCriticalHit = false;
    const int hit = GetDamage(isCriticalHit);
    if (bulletPool_) {
        if (Bullet* bullet = bulletPool_->Get()) {
            bullet->Shoot(hit, engine::ToVector2(transform().up()), isCriticalHit);
        }
    }
    // The recoil starts again on every shot, however fast the weapon fires.
    if (muzzleFlash) muzzleFlash->SetEnabled(!PlayerOptions::ReducedFlashing());
    if (animator) animator->Play(attackState, 0.f);
    onBulletShot.Invoke();
    PlayAttackSound();
}

engine::Vector3 RangeWeapon::ShootingPosition() const {
    return shootingPoint ? shootingPoint->position() : transform().position();
}
