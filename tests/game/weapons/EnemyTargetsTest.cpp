#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/arena/PhysicsLayers.h"
#include "game/enemies/Enemy.h"
#include "game/weapons/EnemyTargets.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using engine::Vector2;

constexpr int kEnemies = 1 << PhysicsLayers::Enemy;

// The answer of a query of the weapon's own, as each weapon asked before they shared one.
Enemy* OwnQuery(Vector2 position, float range, int mask) {
    Enemy* best = nullptr;
    float bestDistance = range;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(position, range, mask)) {
        Enemy* enemy = collider->GetComponent<Enemy>();
        if (!enemy) continue;
        const float distance = glm::distance(position, engine::ToVector2(enemy->transform().position()));
        if (distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

struct Request {
    Vector2 position;
    float range;
    int mask;
};

class EnemyTargetsTest : public WeaponFixture {
protected:
    // Six weapons around the player and a few odd requests, frame after frame, while the
    // field changes between two requests of one frame the ways a fight changes it. Returns
    // how many frames began with the physics world as the last one left it.
    int PlayFrames(int frames, float frameSeconds);
};

// Frames of the game's length: nearly every one runs a physics step.
TEST_F(EnemyTargetsTest, EveryRequestGetsTheAnswerOfItsOwnQuery) { PlayFrames(12, 1.f / 60.f); }

// Short frames, most of them without a physics step: the list of one frame serves the next,
// where what died or changed in between must not be answered.
TEST_F(EnemyTargetsTest, AFrameWithoutAPhysicsStepAnswersAsItsOwnQueries) {
    EXPECT_GT(PlayFrames(24, 1.f / 240.f), 8);
}

int EnemyTargetsTest::PlayFrames(int frames, float frameSeconds) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(-12.f, 12.f), y(-6.f, 6.f), radius(0.2f, 0.5f);
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 150; ++i) {
        const Vector2 at{x(random), y(random)};
        enemies.push_back(&AddEnemy(at, radius(random)));
    }
    // Off the enemy layer until one frame puts it back, right beside the weapons.
    Enemy& bystander = AddEnemy({0.1f, 0.05f}, 0.3f);
    bystander.gameObject().SetLayer(0);
    // Its body circle switches on in the middle of a frame, as a spawned enemy's does.
    Enemy& late = AddEnemy({-0.1f, -0.05f}, 0.3f);
    h.Step(2);
    late.GetComponent<engine::Collider2D>()->SetEnabled(false);
    // Either may be an answer that a later frame's mischief destroys.
    const engine::Ref<Enemy> bystanderRef(bystander), lateRef(late);
    const std::vector<Request> requests = {
        {{0.6f, 0.f}, 2.5f, kEnemies}, {{-0.6f, 0.f}, 5.f, kEnemies}, {{0.f, 0.6f}, 1.5f, kEnemies},
        {{0.f, -0.6f}, 6.f, kEnemies}, {{0.4f, 0.4f}, 3.f, kEnemies}, {{-0.4f, -0.4f}, 4.f, kEnemies},
        {{30.f, 0.f}, 3.f, kEnemies},  // far beyond the others
        {{0.f, 0.f}, 4.f, 0},          // a mask with no layer
        {{5.f, 3.f}, 9.f, kEnemies},   // wider than the first frame's reach
    };
    // Between the second and the third request of a frame, something happens to the first
    // request's answer.
    using Mischief = std::function<void(Enemy&)>;
    const Mischief mischief[] = {
        [](Enemy&) {},
        [&](Enemy&) {
            if (bystanderRef) bystanderRef->gameObject().SetLayer(PhysicsLayers::Enemy);
        },
        [&](Enemy&) {
            if (lateRef) lateRef->GetComponent<engine::Collider2D>()->SetEnabled(true);
        },
        [](Enemy& e) { e.GetComponent<engine::Collider2D>()->SetEnabled(false); },
        [](Enemy& e) { e.scene().Destroy(e.gameObject()); },
        [](Enemy& e) { e.gameObject().SetLayer(0); },
        [](Enemy& e) { e.transform().SetPosition(Vector2(40.f, 40.f)); },  // physics sees it later
        [](Enemy& e) { e.gameObject().SetActive(false); },
        [](Enemy& e) { e.scene().Destroy(e); },  // the enemy goes, its body circle stays
    };
    int unchangedFrames = 0;
    uint64_t lastVersion = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (engine::Physics2D::QueryVersion(kEnemies) == lastVersion) ++unchangedFrames;
        for (size_t i = 0; i < requests.size(); ++i) {
            const Request& r = requests[i];
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", request " << i);
            Enemy* shared = EnemyTargets::Closest(r.position, r.range, r.mask);
            EXPECT_EQ(shared, OwnQuery(r.position, r.range, r.mask));
            if (i == 1) {
                Enemy* first = OwnQuery(requests[0].position, requests[0].range, kEnemies);
                if (first) mischief[static_cast<size_t>(frame) % std::size(mischief)](*first);
            }
        }
        lastVersion = engine::Physics2D::QueryVersion(kEnemies);
        h.Step(1, frameSeconds);
    }
    return unchangedFrames;
}

}  // namespace
