#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Transform;

// Notes the objects of the colliders its object enters.
class EnteredLog : public engine::Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { entered.push_back(other.gameObject().name()); }
    std::vector<std::string> entered;
};

// The physics sync reads only the static colliders whose transforms told it they changed (or
// had a parent change): these tests move a few among many that lie still, in every way code
// can move them, and look where the world has each one after the next step.
class WatchedStatics : public PhysicsScene {
protected:
    // A drop on the floor: a trigger circle off its object's centre, so that a turn or a scale
    // of the object or of one above it moves the circle too.
    CircleCollider2D& Drop(const std::string& name, Vector2 at, Transform* parent = nullptr) {
        return Circle(Object(name, at, 0, parent), 0.3f, true, {1.f, 0.f});
    }

    // Where the transforms put the drop's circle now.
    static Vector2 CentreOf(const Collider2D& c) {
        return engine::ToVector2(c.transform().TransformPoint(Vector3(c.offset(), 0.f)));
    }

    static bool Finds(Vector2 at, const Collider2D& c) {
        const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(at, 0.05f);
        return std::find(found.begin(), found.end(), &c) != found.end();
    }

    // A field of drops lying still under a floor object that never moves.
    std::vector<CircleCollider2D*> Field(int count, float y) {
        Transform& floor = Object("floor", {0.f, y}).transform();
        std::vector<CircleCollider2D*> drops;
        for (int i = 0; i < count; ++i)
            drops.push_back(&Drop("still " + std::to_string(i), {3.f * static_cast<float>(i), y}, &floor));
        return drops;
    }

    // The world has every drop where its transform is, and none of the moved ones where it was.
    static void ExpectWhereTheirTransformsAre(const std::vector<CircleCollider2D*>& drops) {
        for (const CircleCollider2D* d : drops) {
            SCOPED_TRACE(d->gameObject().name());
            EXPECT_TRUE(Finds(CentreOf(*d), *d));
        }
    }
};

// A change of the drop's own transform: the world has it where it went after one step.
struct OwnChangeCase {
    const char* what;
    std::function<void(Transform& t, Transform& elsewhere)> change;
};

const OwnChangeCase kOwnChanges[] = {
    {"SetPosition", [](Transform& t, Transform&) { t.SetPosition(t.position() + Vector3(0, 2, 0)); }},
    {"SetPosition (2D)", [](Transform& t, Transform&) { t.SetPosition(Vector2(-40.f, -7.f)); }},
    {"SetLocalPosition",
     [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition() + Vector3(1.5f, 0, 0)); }},
    {"SetLocalEulerAngles", [](Transform& t, Transform&) { t.SetLocalEulerAngles(Vector3(0, 0, 90)); }},
    {"SetEulerAngles", [](Transform& t, Transform&) { t.SetEulerAngles(Vector3(0, 0, 180)); }},
    {"SetRotation",
     [](Transform& t, Transform&) {
         t.SetRotation(engine::Quaternion(Vector3(0, 0, engine::Mathf::Deg2Rad * -90.f)));
     }},
    {"SetUp", [](Transform& t, Transform&) { t.SetUp(Vector3(-1, 0, 0)); }},
    {"mirrored by a y turn", [](Transform& t, Transform&) { t.SetLocalEulerAngles(Vector3(0, 180, 0)); }},
    {"SetLocalScale", [](Transform& t, Transform&) { t.SetLocalScale(Vector3(3, 3, 1)); }},
    {"SetParent keeping local values",
     [](Transform& t, Transform& elsewhere) { t.SetParent(&elsewhere, false); }},
};

TEST_F(WatchedStatics, DropsMovedByCodeAreWherePhysicsSeesThemAfterTheStep) {
    Transform& elsewhere = Object("elsewhere", {-20.f, 30.f}).transform();
    elsewhere.SetLocalEulerAngles(Vector3(0, 0, 45));
    std::vector<CircleCollider2D*> drops = Field(3 * static_cast<int>(std::size(kOwnChanges)), 0.f);
    Box(Object("wall", {0.f, -5.f}), {100.f, 1.f});
    StepPhysics(3);
    ExpectWhereTheirTransformsAre(drops);
    // Every third drop changes, all in the same step, the others lie still around them.
    std::vector<Vector2> before;
    for (const CircleCollider2D* d : drops) before.push_back(CentreOf(*d));
    for (size_t i = 0; i < std::size(kOwnChanges); ++i)
        kOwnChanges[i].change(drops[3 * i + 1]->transform(), elsewhere);
    StepPhysics();
    for (size_t i = 0; i < std::size(kOwnChanges); ++i) {
        SCOPED_TRACE(kOwnChanges[i].what);
        const CircleCollider2D& moved = *drops[3 * i + 1];
        ASSERT_GT(glm::distance(CentreOf(moved), before[3 * i + 1]), 1.f);  // the case moves it
        EXPECT_TRUE(Finds(CentreOf(moved), moved));
        EXPECT_FALSE(Finds(before[3 * i + 1], moved));
    }
    ExpectWhereTheirTransformsAre(drops);
    // Changed again: the world keeps hearing of each.
    for (size_t i = 0; i < std::size(kOwnChanges); ++i)
        drops[3 * i + 1]->transform().SetLocalPosition(Vector3(3.f * static_cast<float>(i), 9.f, 0.f));
    StepPhysics();
    ExpectWhereTheirTransformsAre(drops);
}

// An object with two static colliders (a circle and a box) watched by both: a move takes both,
// and with one switched off the other still follows.
TEST_F(WatchedStatics, BothStaticCollidersOfAnObjectFollowIt) {
    std::vector<CircleCollider2D*> drops = Field(4, 0.f);
    GameObject& twice = Object("twice", {0.f, 5.f});
    CircleCollider2D& circle = Circle(twice, 0.3f, true, {1.f, 0.f});
    BoxCollider2D& box = Box(twice, {0.5f, 0.5f});
    StepPhysics(3);
    const auto boxFound = [&box](Vector2 at) {
        const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(at, 0.05f);
        return std::find(found.begin(), found.end(), &box) != found.end();
    };
    twice.transform().SetPosition(Vector3(10.f, 5.f, 0.f));
    StepPhysics();
    EXPECT_TRUE(Finds({11.f, 5.f}, circle));
    EXPECT_TRUE(boxFound({10.f, 5.f}));
    EXPECT_FALSE(boxFound({0.f, 5.f}));
    circle.SetEnabled(false);
    twice.transform().SetPosition(Vector3(20.f, 5.f, 0.f));
    StepPhysics();
    EXPECT_TRUE(boxFound({20.f, 5.f}));
    box.SetEnabled(false);
    circle.SetEnabled(true);
    twice.transform().SetPosition(Vector3(30.f, 5.f, 0.f));
    StepPhysics();
    EXPECT_TRUE(Finds({31.f, 5.f}, circle));
    ExpectWhereTheirTransformsAre(drops);
}

// A change above the drops moves them without a change of their own: the parent moved, turned
// or scaled, or the one above it; the drop given a new parent, which moves later.
struct AboveCase {
    const char* what;
    bool reparent;  // the drop first goes under the moving parent (keeping its world place)
    int levelUp;    // the parent (1) or the one above it (2) changes
    std::function<void(Transform& t)> change;
};

const AboveCase kAboveChanges[] = {
    {"parent moved", false, 1, [](Transform& t) { t.SetPosition(t.position() + Vector3(0, 4, 0)); }},
    {"parent turned", false, 1, [](Transform& t) { t.SetLocalEulerAngles(Vector3(0, 0, 90)); }},
    {"parent scaled", false, 1, [](Transform& t) { t.SetLocalScale(Vector3(2, 2, 1)); }},
    {"grandparent moved", false, 2, [](Transform& t) { t.SetLocalPosition(Vector3(-10, 3, 0)); }},
    {"reparented, then the parent moves", true, 1,
     [](Transform& t) { t.SetPosition(t.position() + Vector3(5, 0, 0)); }},
    {"reparented, then the grandparent turns", true, 2,
     [](Transform& t) { t.SetLocalEulerAngles(Vector3(0, 0, -90)); }},
};

TEST_F(WatchedStatics, DropsFollowChangesAboveThem) {
    for (const AboveCase& c : kAboveChanges) {
        SCOPED_TRACE(c.what);
        std::vector<CircleCollider2D*> drops = Field(6, 0.f);
        Transform& grandparent = Object("grandparent", {2.f, -6.f}).transform();
        Transform& parent = Object("parent", {1.f, 0.f}, 0, &grandparent).transform();
        Transform& moving = c.levelUp == 1 ? parent : grandparent;
        CircleCollider2D& child = c.reparent ? *drops[3] : Drop("child", {3.f, -6.f}, &parent);
        drops.push_back(&child);
        StepPhysics(3);
        if (c.reparent) {
            child.transform().SetParent(&parent, true);
            StepPhysics();
            ExpectWhereTheirTransformsAre(drops);
        }
        const Vector2 before = CentreOf(child);
        c.change(moving);
        StepPhysics();
        ASSERT_GT(glm::distance(CentreOf(child), before), 1.f);
        EXPECT_FALSE(Finds(before, child));
        ExpectWhereTheirTransformsAre(drops);
        // The drop's old parent moving no longer moves it, the new one still does.
        if (c.reparent) {
            drops[0]->transform().parent()->SetPosition(Vector3(0.f, 50.f, 0.f));
            c.change(moving);
            StepPhysics();
            ExpectWhereTheirTransformsAre(drops);
        }
        scene().DestroyImmediate(drops[0]->transform().parent()->gameObject());
        scene().DestroyImmediate(grandparent.gameObject());
        StepPhysics();
    }
}

// A still drop moved onto a standing player (a dynamic body) enters it at the next step, as
// does one whose parent moves it there; those lying around it do not, and a query finds it there.
TEST_F(WatchedStatics, ADropMovedAmongStillOnesTouchesWhatItReaches) {
    GameObject& player = Object("player", {0.f, 10.f});
    Body(player, RigidbodyType2D::Dynamic);
    CircleCollider2D& body = Circle(player, 0.5f);
    EnteredLog& log = player.AddComponent<EnteredLog>();
    std::vector<CircleCollider2D*> drops = Field(30, 0.f);
    Transform& carrier = Object("carrier", {40.f, 0.f}).transform();
    CircleCollider2D& carried = Drop("carried", {40.f, 0.f}, &carrier);
    StepPhysics(3);
    ASSERT_TRUE(log.entered.empty());

    CircleCollider2D& moved = *drops[17];
    moved.transform().SetPosition(Vector3(-1.f, 10.f, 0.f));  // its circle on the player's centre
    StepPhysics();
    EXPECT_EQ(log.entered, std::vector<std::string>{"still 17"});
    EXPECT_TRUE(moved.IsTouching(body));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 10.f}, 0.6f)),
              (std::vector<std::string>{"player", "still 17"}));

    carrier.SetPosition(Vector3(-1.f, 10.f, 0.f));
    StepPhysics();
    EXPECT_EQ(log.entered, (std::vector<std::string>{"still 17", "carried"}));
    EXPECT_TRUE(carried.IsTouching(body));
    ExpectWhereTheirTransformsAre(drops);
}

// Drops moved in one step sync in the order of the world's list whatever order they moved in,
// as a walk over all of them would: two players, each reached by two drops made in the same
// order but moved in opposite orders, hear of them in the same order.
TEST_F(WatchedStatics, DropsMovedTogetherSyncInTheOrderTheyWereMade) {
    struct Reach {
        EnteredLog* log;
        CircleCollider2D* first;
        CircleCollider2D* second;
    };
    std::vector<Reach> reaches;
    for (const float x : {0.f, 20.f}) {
        GameObject& player = Object("player", {x, 10.f});
        Body(player, RigidbodyType2D::Dynamic);
        Circle(player, 0.5f);
        EnteredLog& log = player.AddComponent<EnteredLog>();
        reaches.push_back({&log, &Drop("first", {x, 0.f}), &Drop("second", {x + 2.f, 0.f})});
    }
    Field(10, -3.f);
    StepPhysics(3);
    const auto onto = [](CircleCollider2D* drop, float x) {
        drop->transform().SetPosition(Vector3(x - 1.f, 10.f, 0.f));
    };
    onto(reaches[0].first, 0.f);
    onto(reaches[0].second, 0.f);
    onto(reaches[1].second, 20.f);
    onto(reaches[1].first, 20.f);
    StepPhysics();
    ASSERT_EQ(reaches[0].log->entered.size(), 2u);
    EXPECT_EQ(reaches[1].log->entered, reaches[0].log->entered);
}

// Changes wait for the sync by the colliders' places in the world's list: colliders that leave
// the list before it (moving others to new places) leave the right ones waiting.
TEST_F(WatchedStatics, ChangesWaitingWhileOthersLeaveReachTheirColliders) {
    std::vector<CircleCollider2D*> drops = Field(8, 0.f);
    StepPhysics(3);
    const auto grown = [](const CircleCollider2D* d) { return Finds(CentreOf(*d) + Vector2(1.2f, 0.f), *d); };
    for (const int i : {7, 3, 6}) drops[i]->SetRadius(1.5f);
    drops[0]->SetEnabled(false);                       // the last one (7) takes its place
    scene().DestroyImmediate(drops[3]->gameObject());  // one waiting leaves, the last (6) takes its place
    drops[5]->SetRadius(1.5f);                         // the last now, waiting, and leaving
    drops[5]->SetEnabled(false);
    drops[2]->transform().SetPosition(Vector3(6.f, 4.f, 0.f));
    // Newcomers take the places left at the end of the list.
    Transform& floor = *drops[1]->transform().parent();
    for (int i = 0; i < 4; ++i)
        drops.push_back(&Drop("newcomer", {3.f * static_cast<float>(i), 9.f}, &floor));
    StepPhysics();
    EXPECT_TRUE(grown(drops[7]));
    EXPECT_TRUE(grown(drops[6]));
    for (const int i : {1, 2, 4, 8, 9, 10, 11}) EXPECT_FALSE(grown(drops[i])) << i;
    drops[0]->SetEnabled(true);
    drops[5]->SetEnabled(true);
    StepPhysics();
    EXPECT_FALSE(grown(drops[0]));
    EXPECT_TRUE(grown(drops[5]));
    // The last in the list (back last) changes and leaves before the sync.
    CircleCollider2D& last = *drops[5];
    last.SetRadius(2.f);
    last.SetEnabled(false);
    StepPhysics();
    EXPECT_FALSE(Finds(CentreOf(last), last));
    drops.erase(drops.begin() + 5);
    drops.erase(drops.begin() + 3);
    ExpectWhereTheirTransformsAre(drops);
}

// A drop that leaves the world and comes back (its collider or its object switched off, moved,
// switched on) is where it came back, and its later moves still reach the world.
TEST_F(WatchedStatics, DropsSwitchedOffMovedAndOnAreWhereTheyCameBack) {
    struct OffCase {
        const char* what;
        std::function<void(CircleCollider2D& drop, bool on)> switchTo;
    };
    const OffCase cases[] = {
        {"collider", [](CircleCollider2D& d, bool on) { d.SetEnabled(on); }},
        {"object", [](CircleCollider2D& d, bool on) { d.gameObject().SetActive(on); }},
        {"parent", [](CircleCollider2D& d, bool on) { d.transform().parent()->gameObject().SetActive(on); }},
    };
    std::vector<CircleCollider2D*> drops = Field(12, 0.f);
    StepPhysics(3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        CircleCollider2D& drop = *drops[4 * i + 2];
        const Vector2 before = CentreOf(drop);
        cases[i].switchTo(drop, false);
        StepPhysics();
        drop.transform().SetPosition(drop.transform().position() + Vector3(0.f, 5.f, 0.f));
        if (cases[i].what == std::string("parent")) {
            // Moved with its parent while off: the others are back where they were after.
            drop.transform().parent()->SetPosition(Vector3(0.f, -3.f, 0.f));
        }
        StepPhysics();
        EXPECT_FALSE(Finds(CentreOf(drop), drop));
        cases[i].switchTo(drop, true);
        StepPhysics();
        EXPECT_TRUE(Finds(CentreOf(drop), drop));
        EXPECT_FALSE(Finds(before, drop));
        drop.transform().SetPosition(drop.transform().position() + Vector3(0.f, 5.f, 0.f));
        StepPhysics();
        ExpectWhereTheirTransformsAre(drops);
        if (cases[i].what == std::string("parent"))
            drop.transform().parent()->SetPosition(Vector3(0.f, 0.f, 0.f));
    }
}

// A drop destroyed after a move it never synced is gone from the world; the objects made next
// (in its memory) and its parent's later moves are the world's as usual.
TEST_F(WatchedStatics, DropsDestroyedAfterAMoveLeaveNothingBehind) {
    for (const bool deferred : {true, false}) {
        SCOPED_TRACE(deferred ? "Destroy" : "DestroyImmediate");
        std::vector<CircleCollider2D*> drops = Field(8, 0.f);
        StepPhysics(3);
        Transform& floor = *drops[0]->transform().parent();
        GameObject& doomed = drops[5]->gameObject();
        doomed.transform().SetPosition(Vector3(1.f, 8.f, 0.f));
        if (deferred) {
            scene().Destroy(doomed);
        } else {
            scene().DestroyImmediate(doomed);
        }
        drops.erase(drops.begin() + 5);
        drops.push_back(&Drop("made next", {4.f, 12.f}, &floor));
        StepPhysics();
        EXPECT_TRUE(Physics2D::OverlapCircleAll({2.f, 8.f}, 0.5f).empty());
        ExpectWhereTheirTransformsAre(drops);
        drops.back()->transform().SetPosition(Vector3(-6.f, 12.f, 0.f));
        StepPhysics();
        ExpectWhereTheirTransformsAre(drops);
        floor.SetPosition(Vector3(0.f, 30.f, 0.f));
        StepPhysics();
        ExpectWhereTheirTransformsAre(drops);
        scene().DestroyImmediate(floor.gameObject());
        StepPhysics();
        EXPECT_EQ(world().colliderCount(), 0);
    }
}

// A rigid body added on a drop or above it takes the drop's collider; when it goes, the drop is
// a static collider again, whose moves by code reach the world.
TEST_F(WatchedStatics, DropsTakenByABodyAndLeftAgainFollowTheirTransforms) {
    for (const bool onParent : {false, true}) {
        SCOPED_TRACE(onParent ? "body on the parent" : "body on the drop");
        std::vector<CircleCollider2D*> drops = Field(6, 0.f);
        CircleCollider2D& drop = *drops[2];
        StepPhysics(3);
        GameObject& holder = onParent ? drop.transform().parent()->gameObject() : drop.gameObject();
        Rigidbody2D& rb = Body(holder, RigidbodyType2D::Kinematic);
        ASSERT_EQ(drop.attachedRigidbody(), &rb);
        rb.SetVelocity({0.f, 5.f});
        StepPhysics(30);
        ExpectWhereTheirTransformsAre(drops);
        rb.SetVelocity({0.f, 0.f});
        scene().Destroy(rb);
        StepPhysics();
        ASSERT_EQ(drop.attachedRigidbody(), nullptr);
        const Vector2 before = CentreOf(drop);
        drop.transform().SetPosition(drop.transform().position() + Vector3(0.f, 7.f, 0.f));
        StepPhysics();
        EXPECT_FALSE(Finds(before, drop));
        ExpectWhereTheirTransformsAre(drops);
        drop.transform().parent()->SetPosition(Vector3(5.f, -9.f, 0.f));
        StepPhysics();
        ExpectWhereTheirTransformsAre(drops);
        scene().DestroyImmediate(drops[0]->transform().parent()->gameObject());
    }
}

// A scene unloaded with drops moved since the last step: the next scene's drops are where they
// lie, and move as usual.
TEST_F(WatchedStatics, SceneReloadWithUnsyncedMovesStartsClean) {
    engine::SceneManager& scenes = harness.engine().sceneManager();
    std::vector<CircleCollider2D*> drops;
    scenes.Register(0, "Floor", [&](engine::Scene&) { drops = Field(10, 0.f); });
    ASSERT_TRUE(scenes.LoadSceneImmediately(0));
    StepPhysics(2);
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        drops[3]->transform().SetPosition(Vector3(0.f, 6.f, 0.f));
        drops[0]->transform().parent()->SetPosition(Vector3(0.f, 2.f, 0.f));
        ASSERT_TRUE(scenes.LoadSceneImmediately(0));
        StepPhysics();
        EXPECT_EQ(world().colliderCount(), 10);
        ExpectWhereTheirTransformsAre(drops);
        drops[4]->transform().SetPosition(Vector3(0.f, -6.f, 0.f));
        StepPhysics();
        ExpectWhereTheirTransformsAre(drops);
    }
}

}  // namespace
}  // namespace physics_test
