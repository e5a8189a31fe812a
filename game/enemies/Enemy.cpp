#include "game/enemies/Enemy.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/enemies/DetectionRadiusGizmo.h"
#include "game/enemies/EnemyMovement.h"
#include "game/player/Player.h"

void Enemy::Start() {
    health_ = maxHealth;
    movement_ = engine::Ref<EnemyMovement>(GetComponent<EnemyMovement>());
    player_ = engine::Ref<Player>(scene().FindObjectOfType<Player>());
    ForgetKeptRefs();
    if (!player_) {
        engine::Log::Warning("No player found, Auto-destroying...");
        scene().Destroy(gameObject());
        return;
    }
    if (gizmos && !GetComponent<DetectionRadiusGizmo>()) gameObject().AddComponent<DetectionRadiusGizmo>();
    StartSpawnSequence();
}

void Enemy::KeepRefs() {
    movementNow_ = movement_.get();
    refsKeptAt_ = engine::Scene::Destructions();
}

void Enemy::StartSpawnSequence() {
    ShowBody(false);
    if (!spawnIndicator) {
        SpawnSequenceCompleted();
        return;
    }
    spawnIndicator->SetEnabled(true);
    engine::Transform& marker = spawnIndicator->transform();
    engine::tween::Scale(marker, marker.localScale() * kPulseScale, kPulseSeconds)
        .SetLoopPingPong(kPulseCount)
        .SetOnComplete([self = engine::Ref<Enemy>(this)] {
            if (self) self->SpawnSequenceCompleted();
        });
}

void Enemy::SpawnSequenceCompleted() {
    ShowBody(true);
    if (spawnIndicator) spawnIndicator->SetEnabled(false);
    if (collider) collider->SetEnabled(true);
    if (movement_ && player_) movement_->StorePlayer(*player_);
    onSpawnSequenceCompleted.Invoke();
}

void Enemy::ShowBody(bool shown) {
    if (renderer) renderer->SetEnabled(shown);
    bodyShown_ = shown && renderer;
}

void Enemy::TakeDamage(int damage, bool isCriticalHit) {
    // A hit landing after the killing one in the same frame (two bullets in one physics
    // step) must not kill the enemy, and drop its loot, a second time.
    if (gameObject().IsDestroyQueued()) return;
    health_ = health_ - damage > 0 ? health_ - damage : 0;
    onDamageTaken.Invoke(damage, Position2D(), isCriticalHit);
    onHit.Invoke();
    if (health_ > 0) return;
    // Every enemy of a kind is made from the kind's template and carries its name.
    onDefeated.Invoke(gameObject().name());
    PassAway();
}

void Enemy::PassAway() {
    onPassedAway.Invoke(Position2D());
    PassAwayAfterWave();
}

void Enemy::PassAwayAfterWave() {
    if (gameObject().IsDestroyQueued()) return;
    if (passAwayParticles) {
        // The burst outlives the enemy: it becomes a root object that removes itself
        // once its last particle has died. Templates keep it inactive until now, and it
        // starts on activation when it is authored to.
        passAwayParticles->transform().SetParent(nullptr, true);
        passAwayParticles->gameObject().SetActive(true);
        if (!passAwayParticles->isAlive()) passAwayParticles->Play();
    }
    scene().Destroy(gameObject());
}

engine::Vector2 Enemy::GetCenter() const {
    const engine::Vector2 offset = collider ? collider->offset() : engine::Vector2(0.f);
    return Position2D() + offset;
}

engine::Vector2 Enemy::Position2D() const { return engine::ToVector2(transform().position()); }
