#pragma once
// Test fixture for physics: a fresh engine, helpers that build objects the way templates do
// (fields set before the components wake), and named layers for masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/SceneHarness.h"

namespace physics_test {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

inline constexpr int kEnemyLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kBulletLayer = 10;

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        LayerMask::SetLayerName(kEnemyLayer, "Enemy");
        LayerMask::SetLayerName(kPlayerLayer, "Player");
        LayerMask::SetLayerName(kBulletLayer, "Bullet");
    }
    ~PhysicsScene() override { Physics2D::ResetLayerCollisions(); }

    engine::Scene& scene() { return harness.scene(); }
    engine::PhysicsWorld& world() { return harness.engine().System<engine::PhysicsWorld>(); }

    // Frames of exactly one physics step each.
    void StepPhysics(int steps = 1) { harness.Step(steps, engine::Time::fixedDeltaTime()); }

    GameObject& Object(const std::string& name, Vector2 position, int layer = 0,
                       engine::Transform* parent = nullptr) {
        GameObject& go = scene().CreateGameObject(name, parent);
        go.SetLayer(layer);
        go.transform().SetPosition(Vector3(position, 0.f));
        return go;
    }

    // Adds a component whose fields are set before it wakes, as a template would.
    template <class C, class Setup>
    C& Add(GameObject& go, Setup setup) {
        engine::Scene::BuildScope scope(scene());
        C& component = go.template AddComponent<C>();
        setup(component);
        return component;
    }

    CircleCollider2D& Circle(GameObject& go, float radius, bool trigger = false,
                             Vector2 offset = {0.f, 0.f}) {
        return Add<CircleCollider2D>(go, [&](CircleCollider2D& c) {
            c.SetRadius(radius);
            c.SetTrigger(trigger);
            c.SetOffset(offset);
        });
    }

    BoxCollider2D& Box(GameObject& go, Vector2 size, bool trigger = false) {
        return Add<BoxCollider2D>(go, [&](BoxCollider2D& c) {
            c.SetSize(size);
            c.SetTrigger(trigger);
        });
    }

    Rigidbody2D& Body(GameObject& go, RigidbodyType2D type) {
        return Add<Rigidbody2D>(go, [&](Rigidbody2D& rb) { rb.SetBodyType(type); });
    }

    // Object names of the colliders, sorted (for checks where the order does not matter).
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* c : colliders) names.push_back(c->gameObject().name());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::testing::SceneHarness harness;
};

}  // namespace physics_test
