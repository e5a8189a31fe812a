#include "game/enemies/MeleeEnemy.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyMovement.h"
#include "game/player/Player.h"

// The base's frame fields and the kind's own share one line, and blocks of a whole number of
// lines start on one (see Enemy.h).
static_assert(sizeof(MeleeEnemy) % 64 == 0, "keep MeleeEnemy a whole number of cache lines");

void MeleeEnemy::Start() {
    Enemy::Start();
    attackDelay_ = 1.f / attackFrequency;
}

void MeleeEnemy::Update() {
    if (!CanAttack()) return;
    if (attackTimer_ >= attackDelay_) {
        TryAttack();
    } else {
        Wait();
    }
    if (EnemyMovement* walk = MovementNow()) walk->FollowPlayer();
}

void MeleeEnemy::Wait() { attackTimer_ += engine::Time::deltaTime(); }

void MeleeEnemy::TryAttack() {
    const Player* target = player().get();
    if (!target) return;
    const engine::Vector2 toPlayer =
        engine::ToVector2(target->transform().position() - transform().position());
    if (glm::length(toPlayer) <= playerDetectionRadius) Attack();
}

void MeleeEnemy::Attack() {
    attackTimer_ = 0.f;
    player()->TakeDamage(damage);
}
