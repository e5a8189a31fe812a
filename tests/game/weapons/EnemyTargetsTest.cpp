#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/arena/PhysicsLayers.h"
#include "game/enemies/Enemy.h"
#include "game/weapons/EnemyTargets.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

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
    // field changes between two requests of one frame the ways a fight changes it. The
    // enemies stand at the roots and in packs, which move, turn and take enemies in and out:
    // the first pack is a root, the second inside it, the others two levels below a root
    // that holds no enemy. Returns how many frames began with the physics world as the last
    // one left it.
    int PlayFrames(int frames, float frameSeconds, int packs = 3);
};

// Frames of the game's length: nearly every one runs a physics step.
TEST_F(EnemyTargetsTest, EveryRequestGetsTheAnswerOfItsOwnQuery) { PlayFrames(18, 1.f / 60.f); }

// Short frames, most of them without a physics step: the list of one frame serves the next,
// where what died or changed in between must not be answered.
TEST_F(EnemyTargetsTest, AFrameWithoutAPhysicsStepAnswersAsItsOwnQueries) {
    EXPECT_GT(PlayFrames(36, 1.f / 240.f), 8);
}

// More packs than the positions kept between requests follow: the last pack moves too.
TEST_F(EnemyTargetsTest, EnemiesInManyPacksAnswerAsTheirOwnQueries) { PlayFrames(18, 1.f / 60.f, 11); }

// Enemies each under a parent of its own, more parents than the kept positions follow: in one
// frame, each enemy in turn is the closest, then its parent carries it away, then back.
TEST_F(EnemyTargetsTest, AParentCarryingItsEnemyAwayIsSeenWhateverTheNumberOfParents) {
    constexpr int kParents = 12;
    std::vector<engine::Transform*> parents;
    std::vector<Enemy*> line;
    for (int i = 0; i < kParents; ++i) {
        parents.push_back(&h.scene().CreateGameObject("parent " + std::to_string(i)).transform());
        line.push_back(&AddEnemy({static_cast<float>(i), 0.f}, 0.3f));
        line.back()->transform().SetParent(parents.back());
    }
    h.Step(2);
    for (int i = 0; i < kParents; ++i) {
        SCOPED_TRACE(testing::Message() << "enemy " << i);
        const Vector2 beside{static_cast<float>(i) + 0.2f, 0.4f};
        EXPECT_EQ(EnemyTargets::Closest(beside, 3.f, kEnemies), line[static_cast<size_t>(i)]);
        parents[static_cast<size_t>(i)]->SetLocalPosition(Vector3(0.f, 40.f, 0.f));
        Enemy* after = EnemyTargets::Closest(beside, 3.f, kEnemies);
        EXPECT_NE(after, line[static_cast<size_t>(i)]);
        EXPECT_EQ(after, OwnQuery(beside, 3.f, kEnemies));
        parents[static_cast<size_t>(i)]->SetLocalPosition(Vector3(0.f));
    }
}

// The roots' changes are heard together: in one frame, each enemy standing at the roots in
// turn is the closest, then it is carried away (moved, or taken under a far parent), then back.
TEST_F(EnemyTargetsTest, AnEnemyAtTheRootsCarriedAwayIsSeen) {
    engine::Transform& far = h.scene().CreateGameObject("far").transform();
    far.SetLocalPosition(Vector3(0.f, 40.f, 0.f));
    std::vector<Enemy*> line;
    for (int i = 0; i < 4; ++i) line.push_back(&AddEnemy({static_cast<float>(i), 0.f}, 0.3f));
    h.Step(2);
    struct Carry {
        const char* how;
        std::function<void(engine::Transform&)> away, back;
    };
    const Carry carries[] = {
        {"moved", [](engine::Transform& t) { t.SetPosition(Vector3(t.position().x, 40.f, 0.f)); },
         [](engine::Transform& t) { t.SetPosition(Vector3(t.position().x, 0.f, 0.f)); }},
        {"taken under a far parent", [&](engine::Transform& t) { t.SetParent(&far, false); },
         [](engine::Transform& t) { t.SetParent(nullptr, false); }},
    };
    for (const Carry& carry : carries) {
        for (size_t i = 0; i < line.size(); ++i) {
            SCOPED_TRACE(testing::Message() << carry.how << ", enemy " << i);
            const Vector2 beside{static_cast<float>(i) + 0.2f, 0.4f};
            EXPECT_EQ(EnemyTargets::Closest(beside, 3.f, kEnemies), line[i]);
            carry.away(line[i]->transform());
            Enemy* after = EnemyTargets::Closest(beside, 3.f, kEnemies);
            EXPECT_NE(after, line[i]);
            EXPECT_EQ(after, OwnQuery(beside, 3.f, kEnemies));
            carry.back(line[i]->transform());
        }
    }
}

int EnemyTargetsTest::PlayFrames(int frames, float frameSeconds, int packs) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(-12.f, 12.f), y(-6.f, 6.f), radius(0.2f, 0.5f);
    engine::Transform& band = h.scene().CreateGameObject("band").transform();
    engine::Transform& inner = h.scene().CreateGameObject("inner", &band).transform();
    std::vector<engine::Transform*> pack;
    for (int i = 0; i < packs; ++i) {
        engine::Transform* above = i == 0 ? nullptr : i == 1 ? pack[0] : &inner;
        pack.push_back(&h.scene().CreateGameObject("pack " + std::to_string(i), above).transform());
    }
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 150; ++i) {
        const Vector2 at{x(random), y(random)};
        enemies.push_back(&AddEnemy(at, radius(random)));
        // One in packs + 1 stays at the roots.
        const int in = i % (packs + 1);
        if (in < packs) enemies.back()->transform().SetParent(pack[static_cast<size_t>(in)]);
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
        [&](Enemy&) {
            pack.back()->SetLocalPosition(pack.back()->localPosition() + Vector3(0.4f, -0.3f, 0.f));
        },
        [&](Enemy&) { pack[0]->SetLocalEulerAngles(pack[0]->localEulerAngles() + Vector3(0.f, 0.f, 7.f)); },
        [&](Enemy&) { pack[1]->SetLocalScale(pack[1]->localScale() * 1.1f); },
        [&](Enemy&) { inner.SetLocalEulerAngles(inner.localEulerAngles() + Vector3(0.f, 0.f, 11.f)); },
        [&](Enemy& e) {
            e.transform().SetParent(e.transform().parent() == pack.back() ? nullptr : pack.back(), false);
        },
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
