#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

// Notes which colliders' objects it heard of.
class EnterLog : public engine::Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { entered.insert(other.gameObject().name()); }
    std::set<std::string> entered;
};

// A crowd of kinematic triggers (enemies, their bullets) of mixed sizes, packed in a small
// field, with a few far away and one huge; every answer about it is checked against the plain
// geometry of the circles.
class Crowd : public PhysicsScene {
protected:
    struct Member {
        std::string name;
        GameObject* object;
        CircleCollider2D* circle;
    };

    void Populate(int count) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(-10.f, 10.f), y(-5.f, 5.f), radius(0.15f, 0.6f);
        for (int i = 0; i < count; ++i) {
            const Vector2 at{x(random), y(random)};
            Add(std::to_string(i), at, radius(random));
        }
        Add("far east", {400.f, 3.f}, 0.5f);
        Add("far south", {-20.f, -250.f}, 0.3f);
        Add("huge", {6.f, 2.f}, 5.f);
    }

    void Add(const std::string& name, Vector2 at, float radius) {
        GameObject& go = Object(name, at, kEnemyLayer);
        Body(go, RigidbodyType2D::Kinematic);
        members.push_back({name, &go, &Circle(go, radius, true)});
    }

    // Names of the members that a circle at centre overlaps (edges touching count).
    std::vector<std::string> Overlapping(Vector2 centre, float radius) const {
        std::vector<std::string> names;
        for (const Member& m : members) {
            if (!m.circle->isActiveAndEnabled()) continue;
            const Vector2 at = engine::ToVector2(m.object->transform().position());
            if (glm::distance(at, centre) <= radius + m.circle->radius()) names.push_back(m.name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<Member> members;
};

TEST_F(Crowd, QueriesFindExactlyTheOverlappingMembers) {
    Populate(600);
    members[3].circle->SetEnabled(false);
    members[4].object->SetActive(false);
    StepPhysics();
    const auto checkEverywhere = [this] {
        for (float qx = -14.f; qx <= 14.f; qx += 1.75f) {
            for (float qy = -8.f; qy <= 8.f; qy += 1.6f) {
                for (const float radius : {0.05f, 0.7f, 3.f}) {
                    SCOPED_TRACE(testing::Message()
                                 << "query at " << qx << ", " << qy << " radius " << radius);
                    ASSERT_EQ(Names(Physics2D::OverlapCircleAll({qx, qy}, radius)),
                              Overlapping({qx, qy}, radius));
                }
            }
        }
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({400.f, 3.f}, 0.1f)),
                  (std::vector<std::string>{"far east"}));
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({-20.f, -250.2f}, 0.1f)),
                  (std::vector<std::string>{"far south"}));
    };
    checkEverywhere();

    // The crowd (not the far three) moves by transform, as enemies walk, and is queried
    // again after the step.
    for (size_t i = 0; i + 3 < members.size(); i += 3) {
        const Vector3 at = members[i].object->transform().position();
        members[i].object->transform().SetPosition(Vector3(-at.y, at.x, 0.f));
    }
    StepPhysics();
    checkEverywhere();
}

// Boxes among the circles: every member keeps its own shape while others leave the grid (a
// member that leaves hands its place to the last one).
TEST_F(Crowd, BoxMembersKeepTheirShapeWhileOthersLeave) {
    // A row of circles (radius 0.3) and boxes (0.6 wide, 2 high) in turn, one unit apart.
    std::vector<GameObject*> row;
    for (int i = 0; i < 12; ++i) {
        GameObject& go = Object(std::to_string(i), {static_cast<float>(i), 0.f}, kEnemyLayer);
        Body(go, RigidbodyType2D::Kinematic);
        if (i % 2 == 1) {
            Box(go, {0.6f, 2.f}, true);
        } else {
            Circle(go, 0.3f, true);
        }
        row.push_back(&go);
    }
    for (int gone = 0; gone <= 4; ++gone) {
        StepPhysics();
        for (int i = gone; i < 12; ++i) {
            SCOPED_TRACE(testing::Message() << "member " << i << " with " << gone << " gone");
            // 0.9 above a member's centre only a box (reaching 1 up) is found; beside it, both.
            const std::vector<std::string> self{std::to_string(i)};
            const bool box = i % 2 == 1;
            EXPECT_EQ(Names(Physics2D::OverlapCircleAll({static_cast<float>(i), 0.9f}, 0.05f)),
                      box ? self : std::vector<std::string>{});
            EXPECT_EQ(Names(Physics2D::OverlapCircleAll({i + 0.25f, 0.f}, 0.02f)), self);
        }
        scene().DestroyImmediate(*row[static_cast<size_t>(gone)]);
    }
}

TEST_F(Crowd, ADynamicSensorEntersEveryMemberItTouchesOnce) {
    Populate(400);
    GameObject& bullet = Object("bullet", {0.f, 30.f}, kBulletLayer);
    Body(bullet, RigidbodyType2D::Dynamic);
    Circle(bullet, 0.8f, true);
    EnterLog& log = bullet.AddComponent<EnterLog>();
    StepPhysics();
    ASSERT_TRUE(log.entered.empty());

    // Hop across the field; at each stop the bullet hears of every member it newly touches.
    std::set<std::string> expected;
    std::set<std::string> touchingBefore;
    for (float x = -11.f; x <= 11.f; x += 0.9f) {
        const Vector2 at{x, 0.35f * x};
        bullet.transform().SetPosition(Vector3(at, 0.f));
        StepPhysics();
        const std::vector<std::string> now = Overlapping(at, 0.8f);
        std::set<std::string> fresh;
        for (const std::string& name : now) {
            if (!touchingBefore.contains(name)) fresh.insert(name);
        }
        SCOPED_TRACE(testing::Message() << "bullet at x " << x);
        EXPECT_EQ(log.entered, fresh);
        log.entered.clear();
        touchingBefore = std::set<std::string>(now.begin(), now.end());
    }
}

struct SwitchCase {
    const char* what;
    RigidbodyType2D to;  // the enemy's body, from kinematic
    bool trigger;        // the enemy's collider afterwards
    bool entersAgain;    // the contact starts over
};

// An enemy that changes its body type or stops being a trigger while a bullet lies on it.
TEST_F(Crowd, ChangingBodyTypeOrTriggerKeepsTheContactRules) {
    const SwitchCase cases[] = {
        {"kinematic trigger to dynamic", RigidbodyType2D::Dynamic, true, true},
        {"kinematic trigger to static", RigidbodyType2D::Static, true, true},
        {"kinematic trigger to solid", RigidbodyType2D::Kinematic, false, true},
        {"kinematic trigger stays", RigidbodyType2D::Kinematic, true, false},
    };
    float y = 0.f;
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        y += 20.f;
        GameObject& enemy = Object("enemy", {0.f, y}, kEnemyLayer);
        Rigidbody2D& body = Body(enemy, RigidbodyType2D::Kinematic);
        CircleCollider2D& circle = Circle(enemy, 0.5f, true);
        EnterLog& enemyLog = enemy.AddComponent<EnterLog>();
        GameObject& bullet = Object("bullet", {0.2f, y}, kBulletLayer);
        Body(bullet, RigidbodyType2D::Dynamic).SetFreezeRotation(true);
        Circle(bullet, 0.5f, true);
        EnterLog& bulletLog = bullet.AddComponent<EnterLog>();
        StepPhysics(2);
        ASSERT_EQ(enemyLog.entered, (std::set<std::string>{"bullet"}));
        ASSERT_EQ(bulletLog.entered, (std::set<std::string>{"enemy"}));
        enemyLog.entered.clear();
        bulletLog.entered.clear();

        body.SetBodyType(c.to);
        circle.SetTrigger(c.trigger);
        StepPhysics(2);
        EXPECT_EQ(bulletLog.entered.size(), c.entersAgain ? 1u : 0u);
        EXPECT_TRUE(circle.IsTouching(*bullet.GetComponent<Collider2D>()));
        EXPECT_EQ(world().gridColliderCount(), c.to == RigidbodyType2D::Kinematic && c.trigger ? 1 : 0);
        scene().DestroyImmediate(enemy);
        scene().DestroyImmediate(bullet);
    }
}

// What makes an enemy need a Box2D body; until then the world moves it without one.
struct NeedCase {
    const char* what;
    void (*need)(GameObject& enemy, Rigidbody2D& body, CircleCollider2D& circle);
    bool flies;  // it keeps flying with the crowd afterwards
};

// A crowd of kinematic triggers is out of Box2D altogether (its walks over its bodies never
// meet it), and a member that comes to need a body gets one there, where it flies on as if
// it had always had it.
TEST_F(Crowd, MembersGetABox2DBodyOnlyWhenTheyNeedOne) {
    const NeedCase cases[] = {
        {"stays a trigger", [](GameObject&, Rigidbody2D&, CircleCollider2D&) {}, true},
        {"turned solid", [](GameObject&, Rigidbody2D&, CircleCollider2D& c) { c.SetTrigger(false); }, true},
        {"given a solid collider",
         [](GameObject& enemy, Rigidbody2D&, CircleCollider2D&) { enemy.AddComponent<CircleCollider2D>(); },
         true},
        {"made dynamic",
         [](GameObject&, Rigidbody2D& rb, CircleCollider2D&) { rb.SetBodyType(RigidbodyType2D::Dynamic); },
         true},
        {"made static",
         [](GameObject&, Rigidbody2D& rb, CircleCollider2D&) { rb.SetBodyType(RigidbodyType2D::Static); },
         false},
        {"sent to a target",
         [](GameObject&, Rigidbody2D& rb, CircleCollider2D&) {
             rb.MovePosition({3.f, 4.f});
         },
         false},
    };
    const Vector2 velocity{4.f, -1.5f};
    const float spin = 200.f;
    Populate(50);
    for (Member& m : members) {
        Rigidbody2D& rb = *m.object->GetComponent<Rigidbody2D>();
        rb.SetVelocity(velocity);
        rb.SetAngularVelocity(spin);
    }
    GameObject& wall = Object("wall", {0.f, -40.f});
    Box(wall, {10.f, 1.f});
    const int crowdSize = static_cast<int>(members.size());
    StepPhysics(3);
    EXPECT_EQ(world().bodyCount(), crowdSize + 1);
    EXPECT_EQ(world().box2dBodyCount(), 1) << "the wall alone";

    for (const NeedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One member of the crowd, and another that flies beside it and needs nothing.
        Add(c.what, {1.f, 2.f}, 0.5f);
        Add("beside", {1.f, 2.f}, 0.5f);
        GameObject& enemy = *members[members.size() - 2].object;
        GameObject& beside = *members.back().object;
        Rigidbody2D& body = *enemy.GetComponent<Rigidbody2D>();
        Rigidbody2D& reference = *beside.GetComponent<Rigidbody2D>();
        for (Rigidbody2D* rb : {&body, &reference}) {
            rb->SetVelocity(velocity);
            rb->SetAngularVelocity(spin);
        }
        StepPhysics(4);
        ASSERT_EQ(world().box2dBodyCount(), 1);
        const int box2dBefore = world().box2dBodyCount();
        c.need(enemy, body, *members[members.size() - 2].circle);
        StepPhysics(6);
        EXPECT_EQ(world().box2dBodyCount(), box2dBefore + (std::string(c.what) == "stays a trigger" ? 0 : 1));
        if (c.flies) {
            EXPECT_EQ(enemy.transform().position(), beside.transform().position());
            EXPECT_EQ(body.position(), reference.position());
            EXPECT_FLOAT_EQ(body.rotation(), reference.rotation());
            EXPECT_EQ(body.velocity(), reference.velocity());
            EXPECT_FLOAT_EQ(body.angularVelocity(), reference.angularVelocity());
        }
        // Queries still find it where it stands, whichever side holds it.
        const Vector2 at = engine::ToVector2(enemy.transform().position());
        const std::vector<std::string> found =
            Names(Physics2D::OverlapCircleAll(at + Vector2(0.45f, 0.f), 0.01f));
        EXPECT_TRUE(std::find(found.begin(), found.end(), c.what) != found.end());
        scene().DestroyImmediate(enemy);
        scene().DestroyImmediate(beside);
        members.resize(members.size() - 2);
        EXPECT_EQ(world().box2dBodyCount(), box2dBefore);
    }
}

}  // namespace
}  // namespace physics_test
