#include "game/enemies/RangeEnemyAttack.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyBullet.h"
#include "game/player/Player.h"

void RangeEnemyAttack::Awake() {
    bulletPool_ = std::make_unique<engine::ObjectPool<EnemyBullet*>>(
        [this] { return CreateBullet(); }, [this](EnemyBullet*& bullet) { OnGetBullet(bullet); },
        [](EnemyBullet*& bullet) { OnReleaseBullet(bullet); }, [](EnemyBullet*& bullet) { OnDestroyBullet(bullet); },
        true, kPoolCapacity, kPoolMaxSize);
}

void RangeEnemyAttack::Start() {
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
    EnemyBullet* bullet = bulletPool_->Get();
    if (bullet) bullet->Shoot(damage, direction);
}

void RangeEnemyAttack::ReleaseBullet(EnemyBullet& bullet) {
    if (bulletPool_) bulletPool_->Release(&bullet);
}

engine::Vector3 RangeEnemyAttack::ShootingPosition() const {
    return shootingPoint ? shootingPoint->position() : transform().position();
}

EnemyBullet* RangeEnemyAttack::CreateBullet() {
    if (!bulletPrefab) {
        engine::Log::Error("RangeEnemyAttack on " + gameObject().name() + " has no bullet template");
        return nullptr;
    }
    EnemyBullet& bullet = scene().Instantiate(bulletPrefab, ShootingPosition());
    bullet.Configure(*this);
    return &bullet;
}

void RangeEnemyAttack::OnGetBullet(EnemyBullet* bullet) {
    if (!bullet) return;
    bullet->Reload();
    bullet->transform().SetPosition(ShootingPosition());
    bullet->gameObject().SetActive(true);
}

void RangeEnemyAttack::OnReleaseBullet(EnemyBullet* bullet) {
    if (bullet) bullet->gameObject().SetActive(false);
}

void RangeEnemyAttack::OnDestroyBullet(EnemyBullet* bullet) {
    if (bullet) bullet->scene().Destroy(bullet->gameObject());
}
