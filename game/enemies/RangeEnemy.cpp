#include "game/enemies/RangeEnemy.h"

#include "game/enemies/EnemyMovement.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/player/Player.h"

static_assert(sizeof(RangeEnemy) % 64 == 0, "keep RangeEnemy a whole number of cache lines");

void RangeEnemy::Start() {
    Enemy::Start();
    attack_ = engine::Ref<RangeEnemyAttack>(GetComponent<RangeEnemyAttack>());
    ForgetKeptRefs();
    if (attack_ && player()) attack_->StorePlayer(*player());
}

void RangeEnemy::KeepRefs() {
    Enemy::KeepRefs();
    attackNow_ = attack_.get();
}

void RangeEnemy::Update() {
    if (!CanAttack()) return;
    ManageAttack();
}

void RangeEnemy::ManageAttack() {
    const Player* target = player().get();
    if (!target) return;
    const engine::Vector2 toPlayer =
        engine::ToVector2(target->transform().position() - transform().position());
    if (glm::length(toPlayer) > playerDetectionRadius) {
        if (EnemyMovement* walk = MovementNow()) walk->FollowPlayer();
    } else if (RangeEnemyAttack* attack = AttackNow()) {
        // Standing still while shooting.
        attack->AutoAim();
    }
    FacePlayer(*target);
}

void RangeEnemy::FacePlayer(const Player& target) {
    const bool playerOnTheRight = target.transform().position().x > transform().position().x;
    const engine::Vector3 facing(playerOnTheRight ? 1.f : -1.f, 1.f, 1.f);
    // Only a turn touches the transform: the same scale set again would make the enemy and
    // everything under it work out their world places anew.
    if (transform().localScale() != facing) transform().SetLocalScale(facing);
}
