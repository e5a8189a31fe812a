#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

// Notes every trigger contact its object hears of, by the other collider's object name.
class TriggerLog : public engine::Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        entered.push_back(other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    std::vector<std::string> entered;
    std::function<void(Collider2D&)> onEnter;
};

// How a test object takes part in physics: with a rigid body of a type, or as a bare collider.
enum class Kind { None, Dynamic, Kinematic, Static };

class TriggerContacts : public PhysicsScene {
protected:
    // An object with a log, a collider and (unless static without body) a rigid body.
    struct Thing {
        GameObject* object;
        Collider2D* collider;
        TriggerLog* log;
    };
    Thing Make(const std::string& name, Vector2 at, Kind kind, bool trigger, int layer = 0) {
        GameObject& go = Object(name, at, layer);
        TriggerLog& log = go.AddComponent<TriggerLog>();
        if (kind != Kind::None) Body(go, ToType(kind));
        Collider2D& collider = Circle(go, 0.5f, trigger);
        return {&go, &collider, &log};
    }

    static RigidbodyType2D ToType(Kind kind) {
        switch (kind) {
            case Kind::Dynamic: return RigidbodyType2D::Dynamic;
            case Kind::Kinematic: return RigidbodyType2D::Kinematic;
            default: return RigidbodyType2D::Static;
        }
    }

    static void MoveTo(const Thing& t, Vector2 at) { t.object->transform().SetPosition(Vector3(at, 0.f)); }
};

struct PairCase {
    const char* what;
    Kind moverKind;
    bool moverTrigger;
    Kind targetKind;
    bool targetTrigger;
    int entersPerVisit;  // 0 where no contact exists
};

// The mover is put onto the target by its transform, stays a while, leaves and comes back.
TEST_F(TriggerContacts, EnterFiresOncePerVisitOnBothObjects) {
    const PairCase cases[] = {
        {"dynamic sensor bullet vs kinematic trigger enemy", Kind::Kinematic, true, Kind::Dynamic, true, 1},
        {"kinematic trigger enemy vs dynamic solid player", Kind::Kinematic, true, Kind::Dynamic, false, 1},
        {"dynamic solid player vs static trigger drop", Kind::Dynamic, false, Kind::None, true, 1},
        {"dynamic sensor vs static-body trigger", Kind::Dynamic, true, Kind::Static, true, 1},
        {"dynamic sensor vs solid wall", Kind::Dynamic, true, Kind::None, false, 1},
        {"two solids only block", Kind::Dynamic, false, Kind::Kinematic, false, 0},
        {"kinematic vs static has no contact", Kind::Kinematic, true, Kind::None, true, 0},
        {"kinematic vs kinematic has no contact", Kind::Kinematic, true, Kind::Kinematic, true, 0},
    };
    float y = 0.f;
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.what);
        y += 20.f;  // each pair far from the others
        const Thing target = Make("target", {0.f, y}, c.targetKind, c.targetTrigger);
        const Thing mover = Make("mover", {-5.f, y}, c.moverKind, c.moverTrigger);
        StepPhysics(2);
        ASSERT_TRUE(target.log->entered.empty());

        MoveTo(mover, {0.2f, y});
        StepPhysics(5);
        EXPECT_EQ(static_cast<int>(mover.log->entered.size()), c.entersPerVisit);
        EXPECT_EQ(static_cast<int>(target.log->entered.size()), c.entersPerVisit);
        if (c.entersPerVisit > 0) {
            EXPECT_EQ(mover.log->entered.front(), "target");
            EXPECT_EQ(target.log->entered.front(), "mover");
        }

        MoveTo(mover, {5.f, y});
        StepPhysics(2);
        MoveTo(mover, {0.2f, y});
        StepPhysics(2);
        EXPECT_EQ(static_cast<int>(target.log->entered.size()), 2 * c.entersPerVisit);
    }
}

TEST_F(TriggerContacts, ReenablingTheColliderOrTheObjectEntersAgain) {
    const Thing enemy = Make("enemy", {0.f, 0.f}, Kind::Kinematic, true);
    const Thing bullet = Make("bullet", {0.f, 0.f}, Kind::Dynamic, true);
    StepPhysics(3);
    ASSERT_EQ(enemy.log->entered.size(), 1u);

    enemy.collider->SetEnabled(false);
    StepPhysics(2);
    EXPECT_EQ(enemy.log->entered.size(), 1u);
    enemy.collider->SetEnabled(true);
    StepPhysics(2);
    EXPECT_EQ(enemy.log->entered.size(), 2u);

    bullet.object->SetActive(false);
    StepPhysics(2);
    bullet.object->SetActive(true);
    StepPhysics(2);
    EXPECT_EQ(enemy.log->entered.size(), 3u);
    EXPECT_EQ(bullet.log->entered.size(), 3u);
}

TEST_F(TriggerContacts, InactiveObjectsAndDisabledComponentsHearNothing) {
    const Thing enemy = Make("enemy", {0.f, 0.f}, Kind::Kinematic, true);
    const Thing pooled = Make("pooled", {5.f, 0.f}, Kind::Dynamic, true);
    pooled.object->SetActive(false);
    MoveTo(pooled, {0.f, 0.f});  // moved while inactive, as a pool does
    StepPhysics(3);
    EXPECT_TRUE(enemy.log->entered.empty());
    EXPECT_TRUE(pooled.log->entered.empty());

    TriggerLog& muted = enemy.object->AddComponent<TriggerLog>();
    muted.SetEnabled(false);
    pooled.object->SetActive(true);
    StepPhysics();
    EXPECT_EQ(enemy.log->entered, (std::vector<std::string>{"pooled"}));
    EXPECT_TRUE(muted.entered.empty());
}

// Which side of a contact hears first is Box2D's business; these checks hold either way.
TEST_F(TriggerContacts, AColliderSwitchedOffByAHandlerGetsNoStaleCalls) {
    // One bullet over two enemies in the same step; it leaves on its first hit, as a bullet
    // going back to its pool does.
    const Thing bullet = Make("bullet", {0.f, 0.f}, Kind::Dynamic, true);
    const Thing first = Make("first", {0.3f, 0.f}, Kind::Kinematic, true);
    const Thing second = Make("second", {-0.3f, 0.f}, Kind::Kinematic, true);
    bullet.log->onEnter = [&](Collider2D&) { bullet.object->SetActive(false); };
    StepPhysics(2);
    ASSERT_EQ(bullet.log->entered.size(), 1u);
    const Thing& missed = bullet.log->entered.front() == "first" ? second : first;
    EXPECT_TRUE(missed.log->entered.empty());
}

TEST_F(TriggerContacts, ABulletReusedWithinTheStepLeavesItsOldContactsBehind) {
    // The bullet goes back to its pool on the first hit and is handed out again at once,
    // far away: its other contact from the old place is stale.
    const Thing bullet = Make("bullet", {0.f, 0.f}, Kind::Dynamic, true);
    Make("first", {0.3f, 0.f}, Kind::Kinematic, true);
    Make("second", {-0.3f, 0.f}, Kind::Kinematic, true);
    bullet.log->onEnter = [&](Collider2D&) {
        bullet.object->SetActive(false);
        MoveTo(bullet, {50.f, 0.f});
        bullet.object->SetActive(true);
    };
    StepPhysics(3);
    EXPECT_EQ(bullet.log->entered.size(), 1u);
}

TEST_F(TriggerContacts, AnObjectDestroyedByItsHandlerHearsNoMore) {
    // Two bullets (apart from each other) strike one enemy in the same step; the first hit
    // kills it.
    const Thing enemy = Make("enemy", {0.f, 0.f}, Kind::Kinematic, true);
    const Thing left = Make("left", {-0.6f, 0.f}, Kind::Dynamic, true);
    const Thing right = Make("right", {0.6f, 0.f}, Kind::Dynamic, true);
    std::vector<std::string> enemyHeard;  // the enemy's own log dies with it
    enemy.log->onEnter = [&](Collider2D& other) {
        enemyHeard.push_back(other.gameObject().name());
        scene().Destroy(*enemy.object);  // at the end of the frame
    };
    StepPhysics();
    ASSERT_EQ(enemyHeard.size(), 1u);
    const Thing& spared = enemyHeard.front() == "left" ? right : left;
    EXPECT_TRUE(spared.log->entered.empty());
    EXPECT_EQ(scene().FindObjectsOfType<TriggerLog>().size(), 2u);  // the enemy is gone
}

TEST_F(TriggerContacts, CollidersDestroyedAtOnceByAHandlerAreSkipped) {
    const Thing bullet = Make("bullet", {0.f, 0.f}, Kind::Dynamic, true);
    Make("a", {0.3f, 0.f}, Kind::Kinematic, true);
    Make("b", {-0.3f, 0.f}, Kind::Kinematic, true);
    bullet.log->onEnter = [&](Collider2D& other) { scene().DestroyImmediate(other.gameObject()); };
    StepPhysics(3);
    std::vector<std::string> heard = bullet.log->entered;
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(scene().FindObjectsOfType<TriggerLog>().size(), 1u);
}

TEST_F(TriggerContacts, IgnoredLayersNeitherTouchNorTrigger) {
    const Thing enemy = Make("enemy", {0.f, 0.f}, Kind::Kinematic, true, kEnemyLayer);
    const Thing bullet = Make("bullet", {0.f, 0.f}, Kind::Dynamic, true, kBulletLayer);
    Physics2D::IgnoreLayerCollision(kEnemyLayer, kBulletLayer);
    StepPhysics(3);
    EXPECT_TRUE(enemy.log->entered.empty());
    EXPECT_FALSE(bullet.collider->IsTouching(*enemy.collider));

    Physics2D::IgnoreLayerCollision(kBulletLayer, kEnemyLayer, false);
    StepPhysics(3);
    EXPECT_EQ(enemy.log->entered.size(), 1u);
    EXPECT_TRUE(bullet.collider->IsTouching(*enemy.collider));

    // Moving the object to an ignored layer acts from the next step on.
    Physics2D::IgnoreLayerCollision(kEnemyLayer, kPlayerLayer);
    StepPhysics();
    ASSERT_TRUE(bullet.collider->IsTouching(*enemy.collider));
    bullet.object->SetLayer(kPlayerLayer);
    StepPhysics(2);
    EXPECT_FALSE(bullet.collider->IsTouching(*enemy.collider));
}

TEST_F(TriggerContacts, StillObjectsTakeANewLayerAtTheNextStep) {
    // Nothing moves, so only the layer change can tell the world to filter the contact again:
    // a drop with a static body of its own, and one on a static rigid body.
    Physics2D::IgnoreLayerCollision(kEnemyLayer, kPlayerLayer);
    float x = 0.f;
    for (const Kind kind : {Kind::None, Kind::Static}) {
        SCOPED_TRACE(kind == Kind::None ? "own static body" : "static rigid body");
        const Thing player = Make("player", {x, 0.f}, Kind::Dynamic, false, kPlayerLayer);
        const Thing drop = Make("drop", {x + 0.3f, 0.f}, kind, true);
        StepPhysics(2);
        ASSERT_TRUE(player.collider->IsTouching(*drop.collider));
        drop.object->SetLayer(kEnemyLayer);
        StepPhysics(2);
        EXPECT_FALSE(player.collider->IsTouching(*drop.collider));
        x += 10.f;
    }
}

TEST_F(TriggerContacts, ChildColliderTellsItsObjectAndItsBodysObject) {
    // A player with a pickup circle on a child object; a drop lies on the floor.
    GameObject& player = Object("player", {-5.f, 0.f});
    TriggerLog& playerLog = player.AddComponent<TriggerLog>();
    Body(player, RigidbodyType2D::Dynamic);
    GameObject& pickup = Object("pickup", {-5.f, 0.f}, 0, &player.transform());
    TriggerLog& pickupLog = pickup.AddComponent<TriggerLog>();
    CircleCollider2D& pickupCircle = Circle(pickup, 1.f, true);
    const Thing drop = Make("drop", {0.f, 0.f}, Kind::None, true);
    EXPECT_EQ(pickupCircle.attachedRigidbody(), player.GetComponent<Rigidbody2D>());

    player.transform().SetPosition(Vector3(-1.5f, 0.f, 0.f));  // the child comes along
    StepPhysics(2);
    EXPECT_EQ(pickupLog.entered, (std::vector<std::string>{"drop"}));
    EXPECT_EQ(playerLog.entered, (std::vector<std::string>{"drop"}));
    EXPECT_EQ(drop.log->entered, (std::vector<std::string>{"pickup"}));
    EXPECT_TRUE(drop.collider->IsTouching(pickupCircle));
    EXPECT_TRUE(pickupCircle.IsTouching(*drop.collider));

    player.transform().SetPosition(Vector3(-5.f, 0.f, 0.f));
    StepPhysics(2);
    EXPECT_FALSE(drop.collider->IsTouching(pickupCircle));
}

TEST_F(TriggerContacts, GrowingAColliderInPlaceEntersWithoutRestartingContacts) {
    const Thing drop = Make("drop", {0.f, 0.f}, Kind::None, true);
    const Thing player = Make("player", {3.f, 0.f}, Kind::Dynamic, false);
    auto& pickup = static_cast<CircleCollider2D&>(*player.collider);
    StepPhysics(2);
    ASSERT_TRUE(drop.log->entered.empty());
    pickup.SetRadius(3.f);  // now reaches the drop
    StepPhysics(2);
    EXPECT_EQ(drop.log->entered.size(), 1u);
    pickup.SetRadius(3.1f);  // still touching: no new entry
    StepPhysics(2);
    EXPECT_EQ(drop.log->entered.size(), 1u);
}

}  // namespace
}  // namespace physics_test
