#include "game/weapons/MeleeWeapon.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/Enemy.h"

void MeleeWeapon::Awake() {
    Weapon::Awake();
    if (!animator) return;
    stopAttackConnection_ = animator->RegisterEvent(stopAttackEvent, [this] { StopAttack(); });
    attackingConnection_ = animator->RegisterEvent(attackingEvent, [this] { Attacking(); });
}

void MeleeWeapon::UpdateStats(PlayerStatsManager& playerStatsManager) {
    ApplyPlayerStats(playerStatsManager);
}

void MeleeWeapon::Update() {
    if (state_ == State::Idle) {
        AutoAim();
    } else {
        Attack();
    }
}

void MeleeWeapon::AutoAim() {
    engine::Vector2 targetUp{0.f, 1.f};
    if (Enemy* enemy = GetClosestEnemy()) {
        targetUp = engine::Normalized(engine::ToVector2(enemy->transform().position()) - Position2D());
        transform().SetUp(engine::ToVector3(targetUp));
        ManageAttack();
    }
    // With a target this changes nothing; without one the weapon eases back to pointing up.
    TurnUpToward(targetUp);
    // The timer runs whether or not an enemy is near: after a quiet spell the first enemy
    // to come within range is struck at once.
    IncrementAttackTimer();
}

void MeleeWeapon::ManageAttack() {
    if (attackTimer_ < attackDelay_) return;
    attackTimer_ = 0.f;
    StartAttack();
}

void MeleeWeapon::IncrementAttackTimer() { attackTimer_ += engine::Time::deltaTime(); }

void MeleeWeapon::StartAttack() {
    if (animator) animator->Play(attackState);
    damagedEnemies_.clear();
    state_ = State::Attack;
    // A one-second attack clip lasts exactly one attack delay.
    if (animator) animator->speed = 1.f / attackDelay_;
    PlayAttackSound();
}

void MeleeWeapon::Attack() {
    if (!hitDetectionTransform || !hitCollider) return;
    const engine::Vector2 center = engine::ToVector2(hitDetectionTransform->position());
    const engine::Vector2 size = engine::ToVector2(hitCollider->bounds().size);
    const float angle = hitDetectionTransform->localEulerAngles().z;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapBoxAll(center, size, angle, enemyMask)) {
        Enemy* enemy = collider->GetComponent<Enemy>();
        if (!enemy || AlreadyDamaged(*enemy)) continue;
        bool isCriticalHit = false;
        const int hit = GetDamage(isCriticalHit);
        // Remember it before the hit: a dying enemy is still struck only once.
        damagedEnemies_.insert_or_assign(enemy, engine::Ref<Enemy>(*enemy));
        enemy->TakeDamage(hit, isCriticalHit);
        if (weaponData) onEnemyHit.Invoke(*weaponData, hit);
    }
}

void MeleeWeapon::Attacking() { Attack(); }

void MeleeWeapon::StopAttack() {
    state_ = State::Idle;
    damagedEnemies_.clear();
}

bool MeleeWeapon::AlreadyDamaged(const Enemy& enemy) const {
    const auto struck = damagedEnemies_.find(&enemy);
    return struck != damagedEnemies_.end() && struck->second.get() == &enemy;
}
