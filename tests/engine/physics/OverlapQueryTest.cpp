#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

class OverlapQuery : public PhysicsScene {};

struct CircleCase {
    const char* what;
    Vector2 colliderAt;  // a circle collider of radius 0.5
    bool found;          // by a query circle of radius 2 at the origin
};

TEST_F(OverlapQuery, CircleAgainstCircles) {
    const CircleCase cases[] = {
        {"centre on the centre", {0.f, 0.f}, true},
        {"well inside", {1.f, 0.5f}, true},
        {"centre outside, edge reaching in", {2.4f, 0.f}, true},
        {"edges exactly touching", {2.5f, 0.f}, true},
        {"just apart", {2.52f, 0.f}, false},
        {"in the corner of the query's box but apart", {1.8f, 1.8f}, false},
        {"far away", {0.f, -9.f}, false},
    };
    for (const CircleCase& c : cases) {
        Circle(Object(c.what, c.colliderAt), 0.5f);
    }
    std::vector<std::string> expected;
    for (const CircleCase& c : cases) {
        if (c.found) expected.push_back(c.what);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 2.f)), expected);
}

// Colliders that stood still for a few steps, then are moved, resized or turned into a
// trigger by code: the world takes each change at the next step, however long nothing changed.
struct StillThenChangedCase {
    const char* what;
    bool body;  // a rigid body of this type, or a bare collider with a static body of its own
    RigidbodyType2D type;
    bool trigger;
    bool parentMoves;  // the change is a move of the object's parent
};

TEST_F(OverlapQuery, StillCollidersTakeChangesByCodeAtTheNextStep) {
    const StillThenChangedCase cases[] = {
        {"bare collider", false, RigidbodyType2D::Static, false, false},
        {"bare collider under a moved parent", false, RigidbodyType2D::Static, false, true},
        {"static body", true, RigidbodyType2D::Static, false, false},
        {"kinematic trigger (grid)", true, RigidbodyType2D::Kinematic, true, false},
        {"kinematic trigger under a moved parent", true, RigidbodyType2D::Kinematic, true, true},
        {"kinematic solid", true, RigidbodyType2D::Kinematic, false, false},
        {"dynamic", true, RigidbodyType2D::Dynamic, false, false},
    };
    float y = 0.f;
    for (const StillThenChangedCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = Object("parent", {0.f, y});
        GameObject& go = Object(c.what, {0.f, y}, 0, &parent.transform());
        if (c.body) Body(go, c.type);
        CircleCollider2D& circle = Circle(go, 0.5f, c.trigger);
        StepPhysics(3);
        const auto foundAt = [](float x, float atY) {
            return Names(Physics2D::OverlapCircleAll({x, atY}, 0.1f));
        };
        ASSERT_EQ(foundAt(0.f, y), std::vector<std::string>{c.what});

        engine::Transform& moved = c.parentMoves ? parent.transform() : go.transform();
        moved.SetPosition(Vector3(5.f, y, 0.f));
        StepPhysics();
        EXPECT_TRUE(foundAt(0.f, y).empty());
        EXPECT_EQ(foundAt(5.f, y), std::vector<std::string>{c.what});

        circle.SetRadius(2.f);  // authored fields change without a move
        StepPhysics();
        EXPECT_EQ(foundAt(6.8f, y), std::vector<std::string>{c.what});
        y += 20.f;
    }
}

// A box's size and any collider's offset are authored fields too: changed without a move, they
// reach the world at the next step, wherever the collider lives.
TEST_F(OverlapQuery, BoxSizeAndOffsetChangesReachTheWorldWithoutAMove) {
    struct BodyCase {
        const char* what;
        bool body;
        RigidbodyType2D type;
        bool trigger;
    };
    const BodyCase cases[] = {
        {"bare box", false, RigidbodyType2D::Static, false},
        {"kinematic trigger box (grid)", true, RigidbodyType2D::Kinematic, true},
        {"dynamic box", true, RigidbodyType2D::Dynamic, false},
    };
    float y = 0.f;
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& go = Object(c.what, {0.f, y});
        if (c.body) Body(go, c.type);
        BoxCollider2D& box = Box(go, {1.f, 1.f}, c.trigger);
        StepPhysics(2);
        const auto foundAt = [](float x, float atY) {
            return Names(Physics2D::OverlapCircleAll({x, atY}, 0.1f));
        };
        const std::vector<std::string> self{c.what};
        EXPECT_TRUE(foundAt(2.8f, y).empty());
        box.SetSize({6.f, 1.f});
        StepPhysics();
        EXPECT_EQ(foundAt(2.8f, y), self);
        box.SetOffset({0.f, 3.f});
        StepPhysics();
        EXPECT_TRUE(foundAt(0.f, y).empty());
        EXPECT_EQ(foundAt(2.8f, y + 3.f), self);
        y += 20.f;
    }
}

struct BoxCase {
    const char* what;
    Vector2 probeAt;  // a small circle
    bool found;
};

// A long thin box turned 45 degrees: its bounding box covers the whole square around it, but
// only points along the diagonal lie in the box.
const BoxCase kDiagonalBox[] = {
    {"on the box's diagonal", {1.2f, 1.2f}, true},
    {"on the other diagonal", {1.2f, -1.2f}, false},
    {"at the centre", {0.f, 0.f}, true},
    {"beside the box", {-0.6f, 0.6f}, false},
};

TEST_F(OverlapQuery, TurnedBoxQueryTestsTheExactShape) {
    for (const BoxCase& c : kDiagonalBox) Circle(Object(c.what, c.probeAt), 0.1f);
    for (const BoxCase& c : kDiagonalBox) {
        SCOPED_TRACE(c.what);
        const auto found = Names(Physics2D::OverlapBoxAll({0.f, 0.f}, {4.f, 0.5f}, 45.f));
        EXPECT_EQ(std::count(found.begin(), found.end(), c.what), c.found ? 1 : 0);
    }
}

TEST_F(OverlapQuery, TurnedBoxColliderIsTestedByItsExactShape) {
    GameObject& box = Object("box", {0.f, 0.f});
    box.transform().SetEulerAngles({0.f, 0.f, 45.f});
    Box(box, {4.f, 0.5f});
    for (const BoxCase& c : kDiagonalBox) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Physics2D::OverlapCircleAll(c.probeAt, 0.1f).size(), c.found ? 1u : 0u);
    }
}

TEST_F(OverlapQuery, MaskSelectsLayersAndTriggersCount) {
    Circle(Object("enemy", {0.f, 0.f}, kEnemyLayer), 0.5f, true);
    Circle(Object("player", {0.5f, 0.f}, kPlayerLayer), 0.5f);
    Circle(Object("wall", {-0.5f, 0.f}), 0.5f);
    struct MaskCase {
        int mask;
        std::vector<std::string> found;
    };
    const MaskCase cases[] = {
        {LayerMask::GetMask({"Enemy"}), {"enemy"}},
        {LayerMask::GetMask({"Enemy", "Player"}), {"enemy", "player"}},
        {LayerMask::GetMask({"Default"}), {"wall"}},
        {Physics2D::AllLayers, {"enemy", "player", "wall"}},
        {0, {}},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f, c.mask)), c.found);
    }
}

TEST_F(OverlapQuery, DisabledInactiveAndDoomedCollidersAreAbsent) {
    CircleCollider2D& switched = Circle(Object("switched", {0.f, 0.f}), 0.5f);
    GameObject& hidden = Object("hidden", {0.f, 0.f});
    Circle(hidden, 0.5f);
    GameObject& doomed = Object("doomed", {0.f, 0.f});
    Circle(doomed, 0.5f);
    // An enemy whose rigid body alone is switched off: its trigger goes out with the body.
    GameObject& benched = Object("benched", {0.f, 0.f});
    Rigidbody2D& benchedBody = Body(benched, RigidbodyType2D::Kinematic);
    Circle(benched, 0.5f, true);
    ASSERT_EQ(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f).size(), 4u);

    switched.SetEnabled(false);
    hidden.SetActive(false);
    benchedBody.SetEnabled(false);
    scene().Destroy(doomed);  // takes effect at the end of the frame; gone for queries now
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f).empty());

    switched.SetEnabled(true);
    hidden.SetActive(true);
    benchedBody.SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f)),
              (std::vector<std::string>{"benched", "hidden", "switched"}));
}

TEST_F(OverlapQuery, SeesTransformMovesAfterTheStep) {
    GameObject& mover = Object("mover", {0.f, 0.f}, kEnemyLayer);
    Body(mover, RigidbodyType2D::Kinematic);
    Circle(mover, 0.5f, true);
    StepPhysics();
    mover.transform().SetPosition(Vector3(10.f, 0.f, 0.f));
    StepPhysics();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f).empty());
    EXPECT_EQ(Physics2D::OverlapCircleAll({10.f, 0.f}, 1.f).size(), 1u);
    // Between steps a move is seen once synced.
    mover.transform().SetPosition(Vector3(-10.f, 0.f, 0.f));
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapCircleAll({-10.f, 0.f}, 1.f).size(), 1u);
}

// Enemies and their bullets (triggers on kinematic bodies) sit in the trigger grid, which
// keeps their layers itself: a change of layer must reach it at once, also for a member that
// took the place of one that left, and with no step or sync between two queries.
TEST_F(OverlapQuery, GridMembersChangingLayerAreSeenByTheNextQuery) {
    const auto member = [this](const std::string& name, float x, int layer) -> GameObject& {
        GameObject& go = Object(name, {x, 0.f}, layer);
        Body(go, RigidbodyType2D::Kinematic);
        Circle(go, 0.5f, true);
        return go;
    };
    GameObject& leaving = member("leaving", 0.f, kEnemyLayer);
    member("enemy", 1.f, kEnemyLayer);
    GameObject& turncoat = member("turncoat", 2.f, kBulletLayer);
    StepPhysics();
    ASSERT_EQ(world().gridColliderCount(), 3);
    const int enemies = LayerMask::GetMask({"Enemy"}), bullets = LayerMask::GetMask({"Bullet"});
    const auto found = [](int mask) { return Names(Physics2D::OverlapCircleAll({1.f, 0.f}, 3.f, mask)); };
    using NameList = std::vector<std::string>;
    EXPECT_EQ(found(enemies), (NameList{"enemy", "leaving"}));

    // The last member moves into the place of the one that leaves.
    leaving.SetActive(false);
    EXPECT_EQ(found(enemies), (NameList{"enemy"}));
    EXPECT_EQ(found(bullets), (NameList{"turncoat"}));

    turncoat.SetLayer(kEnemyLayer);
    EXPECT_EQ(found(enemies), (NameList{"enemy", "turncoat"}));
    EXPECT_TRUE(found(bullets).empty());
    turncoat.SetLayer(kBulletLayer);
    EXPECT_EQ(found(enemies), (NameList{"enemy"}));
    EXPECT_EQ(found(bullets), (NameList{"turncoat"}));

    // One that comes back into the grid comes with the layer it has now.
    leaving.SetLayer(kBulletLayer);
    leaving.SetActive(true);
    EXPECT_EQ(found(enemies), (NameList{"enemy"}));
    EXPECT_EQ(found(bullets), (NameList{"leaving", "turncoat"}));
    ASSERT_EQ(world().gridColliderCount(), 3);
}

// Colliders with a Box2D fixture (drops on the floor, the player, bullets, walls) are counted
// by layer so that a query on layers without any leaves Box2D alone. A fixture must be found
// on its layer whatever kind it is, and the moment its object changes layer, with no step or
// sync between two queries; Box2D's finds come before the grid's.
TEST_F(OverlapQuery, FixturesAreFoundOnTheLayerTheirObjectHasNow) {
    struct FixtureCase {
        const char* what;
        bool body;
        RigidbodyType2D type;
        bool trigger;
    };
    const FixtureCase cases[] = {
        {"bare trigger (a drop)", false, RigidbodyType2D::Static, true},
        {"bare solid (a wall)", false, RigidbodyType2D::Static, false},
        {"kinematic solid", true, RigidbodyType2D::Kinematic, false},
        {"dynamic trigger (a bullet)", true, RigidbodyType2D::Dynamic, true},
        {"dynamic solid", true, RigidbodyType2D::Dynamic, false},
    };
    const int enemies = LayerMask::GetMask({"Enemy"}), bullets = LayerMask::GetMask({"Bullet"});
    using NameList = std::vector<std::string>;
    float y = 0.f;
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& member = Object("member", {0.f, y}, kEnemyLayer);  // in the trigger grid
        Body(member, RigidbodyType2D::Kinematic);
        Circle(member, 0.5f, true);
        GameObject& go = Object(c.what, {0.5f, y}, kBulletLayer);
        if (c.body) Body(go, c.type);
        Circle(go, 0.5f, c.trigger);
        StepPhysics();
        ASSERT_EQ(world().fixtureCount(kBulletLayer), 1);
        const auto found = [y](int mask) {
            std::vector<std::string> names;
            for (const Collider2D* col : Physics2D::OverlapCircleAll({0.f, y}, 2.f, mask))
                names.push_back(col->gameObject().name());
            return names;
        };
        EXPECT_EQ(found(bullets), NameList{c.what});
        EXPECT_EQ(found(enemies), NameList{"member"});
        EXPECT_EQ(found(enemies | bullets), (NameList{c.what, "member"}));

        go.SetLayer(kEnemyLayer);
        EXPECT_EQ(found(enemies), (NameList{c.what, "member"}));
        EXPECT_TRUE(found(bullets).empty());
        go.SetLayer(kBulletLayer);
        EXPECT_EQ(found(enemies), NameList{"member"});
        EXPECT_EQ(found(bullets), NameList{c.what});
        EXPECT_EQ(world().fixtureCount(kEnemyLayer), 0);
        scene().DestroyImmediate(go);
        scene().DestroyImmediate(member);
        EXPECT_EQ(world().fixtureCount(kBulletLayer), 0);
        y += 20.f;
    }
}

// The count of fixtures on a layer follows a collider through all its ways in and out of
// Box2D: switched off and on, its object changing layer meanwhile, turning trigger or solid
// or its body changing type (grid member or fixture), its rigid body gone (a static body of
// its own), its object destroyed.
TEST_F(OverlapQuery, FixtureCountsFollowCollidersInAndOutOfBox2D) {
    GameObject& go = Object("changing", {0.f, 0.f}, kBulletLayer);
    Rigidbody2D& body = Body(go, RigidbodyType2D::Kinematic);
    CircleCollider2D& circle = Circle(go, 0.5f, true);
    const int bullets = LayerMask::GetMask({"Bullet"});
    const auto counts = [this] {
        return std::vector<int>{world().fixtureCount(kBulletLayer), world().fixtureCount(kEnemyLayer),
                                world().gridColliderCount()};
    };
    const auto foundNow = [bullets] { return Physics2D::OverlapCircleAll({0.f, 0.f}, 1.f, bullets).size(); };
    using Counts = std::vector<int>;  // fixtures on the bullets' layer, on the enemies', grid members
    StepPhysics();
    EXPECT_EQ(counts(), (Counts{0, 0, 1}));

    circle.SetTrigger(false);
    StepPhysics();
    EXPECT_EQ(counts(), (Counts{1, 0, 0}));
    EXPECT_EQ(foundNow(), 1u);

    circle.SetEnabled(false);
    EXPECT_EQ(counts(), (Counts{0, 0, 0}));
    go.SetLayer(kEnemyLayer);
    circle.SetEnabled(true);
    EXPECT_EQ(counts(), (Counts{0, 1, 0}));
    go.SetLayer(kBulletLayer);
    EXPECT_EQ(counts(), (Counts{1, 0, 0}));

    circle.SetTrigger(true);
    StepPhysics();
    EXPECT_EQ(counts(), (Counts{0, 0, 1}));
    body.SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(counts(), (Counts{1, 0, 0}));
    body.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(counts(), (Counts{0, 0, 1}));
    EXPECT_EQ(foundNow(), 1u);

    // Without its rigid body the trigger has a static body of its own: a fixture again.
    scene().Destroy(body);  // at the end of the frame
    StepPhysics();
    EXPECT_EQ(counts(), (Counts{1, 0, 0}));
    EXPECT_EQ(foundNow(), 1u);
    scene().DestroyImmediate(go);
    EXPECT_EQ(counts(), (Counts{0, 0, 0}));
}

// World placement through parents, scales and turns: where a small probe finds the collider.
struct PlacementCase {
    const char* what;
    Vector3 parentScale;
    float parentTurn;  // degrees about z
    Vector2 childLocal;
    bool box;  // a 4 x 0.5 box, else a circle of radius 0.5 with offset (1, 0)
    Vector2 inside;
    Vector2 outside;
};

TEST_F(OverlapQuery, ChildCollidersFollowParentScaleAndTurn) {
    const PlacementCase cases[] = {
        // Circle world centre (2, 0) * 2 + offset (1,0) * 2 = (6, 0), radius 1.
        {"scaled parent grows the circle", {2.f, 2.f, 1.f}, 0.f, {2.f, 0.f}, false, {6.9f, 0.f}, {7.1f, 0.f}},
        // The larger scale sets the radius: 0.5 * 3.
        {"uneven scale takes the larger", {1.f, 3.f, 1.f}, 0.f, {0.f, 0.f}, false, {1.f, 1.4f}, {1.f, 1.6f}},
        // A mirrored parent mirrors the offset: centre at (-1, 0).
        {"mirrored parent flips the offset",
         {-1.f, 1.f, 1.f},
         0.f,
         {0.f, 0.f},
         false,
         {-1.f, 0.f},
         {1.f, 0.f}},
        // A quarter turn stands the box upright.
        {"turned parent turns the box", {1.f, 1.f, 1.f}, 90.f, {0.f, 0.f}, true, {0.f, 1.8f}, {1.8f, 0.f}},
        // Width scaled by 2: the box reaches to x = 4.
        {"scaled parent stretches the box", {2.f, 1.f, 1.f}, 0.f, {0.f, 0.f}, true, {3.8f, 0.f}, {4.2f, 0.f}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = Object(std::string(c.what) + " parent", {0.f, 0.f});
        parent.transform().SetLocalScale(c.parentScale);
        parent.transform().SetEulerAngles({0.f, 0.f, c.parentTurn});
        GameObject& child = Object(c.what, {0.f, 0.f}, kEnemyLayer, &parent.transform());
        child.transform().SetLocalPosition(Vector3(c.childLocal, 0.f));
        if (c.box) {
            Box(child, {4.f, 0.5f});
        } else {
            Circle(child, 0.5f, false, {1.f, 0.f});
        }
        const int enemies = LayerMask::GetMask({"Enemy"});
        EXPECT_EQ(Physics2D::OverlapCircleAll(c.inside, 0.01f, enemies).size(), 1u);
        EXPECT_TRUE(Physics2D::OverlapCircleAll(c.outside, 0.01f, enemies).empty());
        scene().DestroyImmediate(parent);
    }
}

TEST_F(OverlapQuery, BoundsAreTheWorldBoxAroundTheShape) {
    GameObject& round = Object("round", {1.f, 2.f});
    round.transform().SetLocalScale({2.f, 1.f, 1.f});
    const Collider2D& circle = Circle(round, 0.5f, false, {1.f, 0.f});
    // Centre (1 + 2, 2); radius 0.5 * 2.
    EXPECT_FLOAT_EQ(circle.bounds().center.x, 3.f);
    EXPECT_FLOAT_EQ(circle.bounds().center.y, 2.f);
    EXPECT_FLOAT_EQ(circle.bounds().size.x, 2.f);
    EXPECT_FLOAT_EQ(circle.bounds().size.y, 2.f);

    GameObject& slab = Object("slab", {0.f, 0.f});
    slab.transform().SetEulerAngles({0.f, 0.f, 30.f});
    const Collider2D& box = Box(slab, {4.f, 2.f});
    const float c = std::cos(30.f * 3.14159265f / 180.f);
    const float s = std::sin(30.f * 3.14159265f / 180.f);
    EXPECT_NEAR(box.bounds().size.x, 4.f * c + 2.f * s, 1e-5f);
    EXPECT_NEAR(box.bounds().size.y, 4.f * s + 2.f * c, 1e-5f);
    EXPECT_NEAR(box.bounds().extents().x, box.bounds().size.x / 2.f, 1e-6f);
}

TEST(LayerMaskNames, UnknownNamesAddNothingAndWarn) {
    engine::testing::SceneHarness h;
    LayerMask::SetLayerName(kEnemyLayer, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), kEnemyLayer);
    EXPECT_EQ(LayerMask::NameToLayer("Nobody"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nobody"}), 1 << kEnemyLayer);
    EXPECT_EQ(h.logs().CountContaining("Nobody"), 1);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Enemy"})).Contains(kEnemyLayer));
    EXPECT_FALSE(LayerMask(LayerMask::GetMask({"Enemy"})).Contains(0));
}

}  // namespace
}  // namespace physics_test
