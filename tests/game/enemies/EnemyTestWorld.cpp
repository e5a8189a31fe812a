/*
 * Builds the player and the enemies that the enemy tests run on, inside a scene stepped by the
 * harness. A test usually calls MakePlayer, takes data from Kind, changes the fields it is about,
 * and only then calls Spawn, which makes the template from that data. FinishSpawning then skips
 * the spawn sequence, and HealthLost reads the hits from the player's health.
 */
#include "tests/game/enemies/EnemyTestWorld.h"

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/PhysicsLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatsManager.h"

EnemyTestWorld::EnemyTestWorld() { PhysicsLayers::Setup(); }

Player& EnemyTestWorld::MakePlayer(engine::Vector2 position, bool withBody) {
    engine::Scene::BuildScope build(scene());
    auto& object = scene().CreateGameObject("Player");
    object.transform().SetPosition(engine::Vector3(position, 0.f));
    object.SetLayer(PhysicsLayers::Player);
    if (withBody) {
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Dynamic);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    }
    object.AddComponent<PlayerStatsManager>();
    health_ = &object.AddComponent<PlayerHealth>();
    // Set right after the component is added, so that HealthLost measures from a pool far larger
    // than the hits in a test.
    health_->baseMaxHealth = static_cast<int>(kPlayerHealth);
    player_ = &object.AddComponent<Player>();
    return *player_;
}

// Gives 0 before a player is made. One hit of 3 on 1000 health leaves 997 and gives 3.
float EnemyTestWorld::HealthLost() const { return health_ ? health_->maxHealth() - health_->health() : 0.f; }

EnemyData& EnemyTestWorld::Kind(EnemyKind kind) {
    // The vector holds pointers, so when it grows the data stays in place and references given out
    // earlier remain valid.
    kinds_.push_back(PlainKind(kind));
    return *kinds_.back();
}

std::unique_ptr<EnemyData> EnemyTestWorld::PlainKind(EnemyKind kind) {
    auto data = std::make_unique<EnemyData>();
    data->kind = kind;
    data->Name = kind == EnemyKind::Boss ? "Zoomby" : kind == EnemyKind::Range ? "Shooter" : "Chaser";
    data->Sprite = "Enemies/Gumdrop Grunt";
    data->size = 1.f;
    data->maxHealth = 10;
    data->colliderRadius = 0.4f;
    data->playerDetectionRadius = 1.f;
    // Enemies stand still unless a test asks for movement.
    data->moveSpeed = 0.f;
    data->damage = 1;
    data->attackFrequency = 1.f;
    data->particleColors = {engine::Color::white(), engine::Color::black()};
    data->bullet = {"Bullets/Sour Drop", 5.f, 90.f, 0.2f};
    data->maxIdleDuration = 2.f;
    data->attackShots = 8;
    data->attackShotInterval = 0.1f;
    return data;
}

Enemy& EnemyTestWorld::Spawn(const EnemyData& kind, engine::Vector2 position) {
    return scene().Instantiate(EnemyTemplates::Make(kind), engine::Vector3(position, 0.f));
}

void EnemyTestWorld::FinishSpawning() {
    // The first frame starts the sequence, then it pulses for 2.4 s.
    const float sequence = 2.f * Enemy::kPulseSeconds * static_cast<float>(Enemy::kPulseCount);
    StepSeconds(sequence + 2.f * kFrame);
}
