#pragma once
// A player with its body, pickup circle and detection, and a drop manager with the game's
// drop templates, in a scene with the game's physics layers. Counts the three collection
// events. Step(1) runs the first frame (the pools are made there).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/SceneHarness.h"
#include "game/arena/PhysicsLayers.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/drops/DropManager.h"
#include "game/drops/DropsBuilder.h"
#include "game/drops/PlayerDetection.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"

struct DropRig {
    static constexpr float kBodyRadius = 0.4f;
    static constexpr float kPickupRadius = 1.5f;

    engine::testing::SceneHarness h;
    Player* player = nullptr;
    engine::CircleCollider2D* body = nullptr;
    engine::CircleCollider2D* pickup = nullptr;
    DropManager* drops = nullptr;
    std::vector<Candy*> candies;  // collected, in order
    std::vector<Cash*> cashes;
    std::vector<float> collectedAt;  // game time of each candy or cash collection
    int chests = 0;
    engine::Connection candyConnection, cashConnection, chestConnection;

    explicit DropRig(int cashDropChance = 0, int chestDropChance = 0) {
        PhysicsLayers::Setup();
        {
            engine::Scene::BuildScope build(h.scene());
            BuildPlayer();
            drops = &h.scene().CreateGameObject("DropManager").AddComponent<DropManager>();
            drops->candyPrefab = DropsBuilder::CandyPrefab();
            drops->cashPrefab = DropsBuilder::CashPrefab();
            drops->chestPrefab = DropsBuilder::ChestPrefab();
            drops->cashDropChance = cashDropChance;
            drops->chestDropChance = chestDropChance;
        }
        candyConnection = Candy::onCollected.Connect([this](Candy& c) {
            candies.push_back(&c);
            collectedAt.push_back(engine::Time::time());
        });
        cashConnection = Cash::onCollected.Connect([this](Cash& c) {
            cashes.push_back(&c);
            collectedAt.push_back(engine::Time::time());
        });
        chestConnection = Chest::onCollected.Connect([this] { ++chests; });
        h.Step(1);
    }

    // An enemy dies at the position.
    void Death(engine::Vector2 at) { Enemy::onPassedAway.Invoke(at); }

    std::vector<Candy*> CandiesOnTheFloor() { return h.scene().FindObjectsOfType<Candy>(); }
    std::vector<Cash*> CashOnTheFloor() { return h.scene().FindObjectsOfType<Cash>(); }
    std::vector<Chest*> ChestsOnTheFloor() { return h.scene().FindObjectsOfType<Chest>(); }

    // Runs frames until the game time has advanced by `seconds`.
    void Play(float seconds) { h.StepSeconds(seconds); }

private:
    void BuildPlayer() {
        auto& object = h.scene().CreateGameObject("Player");
        object.SetLayer(PhysicsLayers::Player);
        // Dynamic, as in the game: static drops meet only dynamic bodies.
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Dynamic);
        body = &object.AddComponent<engine::CircleCollider2D>();
        body->SetRadius(kBodyRadius);
        body->SetOffset({0.f, 0.5f});
        player = &object.AddComponent<Player>();
        player->collider = *body;
        auto& circle = h.scene().CreateGameObject(DropsBuilder::kPickupCircleName, &object.transform());
        circle.SetLayer(PhysicsLayers::Player);
        pickup = &circle.AddComponent<engine::CircleCollider2D>();
        pickup->SetTrigger(true);
        pickup->SetRadius(kPickupRadius);
        object.AddComponent<PlayerDetection>().collectableCollider = *pickup;
    }
};
