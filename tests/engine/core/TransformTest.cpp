/*
 * Checks that local values, world values and the parent hierarchy stay consistent through moves,
 * turns, scaling and reparenting. Each case builds a small hierarchy in its own scene, changes it
 * through the transforms' setters and compares the results with hand-worked numbers or with
 * products of the local values. Two cases use the global change counter instead: they note its
 * value, act, and ask whether the number reported for a transform or a group of children has
 * passed it. The tables of changes run in order on one hierarchy, so an entry starts from what the
 * entries before it left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::Vector3;
using engine::testing::SceneHarness;

// Compares axis by axis with a tolerance, since turns by 90 or 180 degrees leave small rounding
// errors where exact zeros are expected.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
    SceneHarness h;
    auto& parent = h.scene().CreateGameObject("p").transform();
    auto& child = h.scene().CreateGameObject("c", &parent).transform();
    parent.SetPosition(Vector3(10, 0, 0));
    parent.SetLocalEulerAngles(Vector3(0, 0, 90));
    parent.SetLocalScale(Vector3(2, 2, 1));
    child.SetLocalPosition(Vector3(1, 0, 0));
    // Scale comes first, then turn, then move: (1,0,0) grows to (2,0,0), turns to (0,2,0) and
    // lands at (10,2,0).
    ExpectNear(child.position(), Vector3(10, 2, 0));
    child.SetPosition(Vector3(10, 4, 0));
    // The same steps undone in reverse: (10,4,0) less the parent's place is (0,4,0), turned back
    // (4,0,0), halved (2,0,0).
    ExpectNear(child.localPosition(), Vector3(2, 0, 0));
    ExpectNear(child.eulerAngles(), Vector3(0, 0, 90));
}

// The world values are kept once read; every change above or at an object must reach it.
// Each case reads a grandchild's world values (so they are kept), makes one change, and
// checks them against the product of the local matrices up the hierarchy.
TEST(Transform, KeptWorldValuesFollowEveryChangeAbove) {
    SceneHarness h;
    auto& top = h.scene().CreateGameObject("top").transform();
    auto& middle = h.scene().CreateGameObject("middle", &top).transform();
    auto& leaf = h.scene().CreateGameObject("leaf", &middle).transform();
    auto& other = h.scene().CreateGameObject("other").transform();
    other.SetPosition(Vector3(-7, 3, 0));
    other.SetLocalEulerAngles(Vector3(0, 0, 30));
    top.SetPosition(Vector3(1, 2, 0));
    middle.SetLocalPosition(Vector3(3, 0, 0));
    leaf.SetLocalPosition(Vector3(0, 1, 0));

    // Built from local values alone, so an outdated kept world value can't slip into the expected
    // result. The order matters: the rightmost factor, scale, is applied first.
    const auto local = [](const engine::Transform& t) {
        return glm::translate(engine::Matrix4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(engine::Matrix4(1.f), t.localScale());
    };
    const auto expectedMatrix = [&](const engine::Transform& t) {
        engine::Matrix4 m = local(t);
        // Each ancestor multiplies from the left, so the root's matrix is applied last.
        for (const engine::Transform* p = t.parent(); p; p = p->parent()) m = local(*p) * m;
        return m;
    };
    const auto expectedWorld = [&](const engine::Transform& t) { return Vector3(expectedMatrix(t)[3]); };
    const Vector3 point(1, 2, 0);
    // Multiplies rotations without scales. Once the top has the uneven scale (2,3,1), the full
    // matrix can hold skew, and a rotation could not simply be read back from it.
    const auto expectedTurn = [](const engine::Transform& t) {
        engine::Quaternion q = t.localRotation();
        for (const engine::Transform* p = t.parent(); p; p = p->parent()) q = p->localRotation() * q;
        return q;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order carries meaning: "other turns" reaches the leaf only because the entry before it
    // put middle under other, and the last entry runs with middle at the root.
    const Change changes[] = {
        {"top moves", [&] { top.SetPosition(Vector3(5, -1, 0)); }},
        {"top turns", [&] { top.SetLocalEulerAngles(Vector3(0, 0, 90)); }},
        {"top grows", [&] { top.SetLocalScale(Vector3(2, 3, 1)); }},
        {"middle mirrors", [&] { middle.SetLocalEulerAngles(Vector3(0, 180, 0)); }},
        {"leaf moves", [&] { leaf.SetLocalPosition(Vector3(2, 2, 0)); }},
        {"middle moves under other, keeping its world place", [&] { middle.SetParent(&other); }},
        {"other turns", [&] { other.SetLocalEulerAngles(Vector3(0, 0, -45)); }},
        {"middle goes to the root, keeping its local values", [&] { middle.SetParent(nullptr, false); }},
        {"leaf's world position set", [&] { leaf.SetPosition(Vector3(9, 9, 0)); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        (void)leaf.position();
        (void)leaf.rotation();
        (void)leaf.TransformPoint(point);  // the leaf's own matrix is kept too
        c.apply();
        ExpectNear(leaf.position(), expectedWorld(leaf));
        ExpectNear(leaf.TransformPoint(point), Vector3(expectedMatrix(leaf) * glm::vec4(point, 1.f)));
        ExpectNear(middle.position(), expectedWorld(middle));
        // Compares a turned axis rather than the quaternions, because q and -q are the same
        // rotation with different components.
        ExpectNear(leaf.rotation() * Vector3(1, 0, 0), expectedTurn(leaf) * Vector3(1, 0, 0));
        ExpectNear(leaf.up(), expectedTurn(leaf) * Vector3(0, 1, 0));
    }
}

// The physics sync compares LastChangeInHierarchy() with the counter to find the bodies it
// must move: a change anywhere above counts, and reading world values is no change.
TEST(Transform, ChangeNumbersCountChangesAboveAndNoReads) {
    SceneHarness h;
    auto& top = h.scene().CreateGameObject("top").transform();
    auto& middle = h.scene().CreateGameObject("middle", &top).transform();
    auto& leaf = h.scene().CreateGameObject("leaf", &middle).transform();
    auto& other = h.scene().CreateGameObject("other").transform();
    top.SetPosition(Vector3(1, 0, 0));
    // The counter is shared by all transforms, so an equal value after the reads shows that none
    // of them was counted as a change anywhere.
    const uint64_t before = engine::Transform::ChangeClock();
    (void)leaf.position();
    (void)leaf.rotation();
    (void)leaf.localToWorldMatrix();
    (void)leaf.InverseTransformPoint(Vector3(0, 0, 0));
    EXPECT_EQ(engine::Transform::ChangeClock(), before);
    EXPECT_LE(leaf.LastChangeInHierarchy(), before);
    top.SetLocalEulerAngles(Vector3(0, 0, 90));
    EXPECT_GT(leaf.LastChangeInHierarchy(), before);
    // The turn of top is the latest change of all, so the leaf two levels down reports exactly the
    // counter's present value.
    EXPECT_EQ(leaf.LastChangeInHierarchy(), engine::Transform::ChangeClock());
    const uint64_t turned = engine::Transform::ChangeClock();
    // Local values stay as they are here; the new parent alone must count for the leaf below.
    middle.SetParent(&other, false);
    EXPECT_GT(leaf.LastChangeInHierarchy(), turned);
    // Losing a child is no change to the old parent's own line, so top keeps its earlier number.
    EXPECT_LE(top.LastChangeInHierarchy(), turned);
}

// A cache of children's world positions asks NewestChangeBelow(parent) whether any child
// changed since it read them: every change of a direct child's local values or parent counts
// (a child leaving included), a grandchild's or a read does not, and roots count together.
TEST(Transform, NewestChangeBelowHearsEveryChangeOfADirectChild) {
    using engine::Transform;
    SceneHarness h;
    auto& pack = h.scene().CreateGameObject("pack").transform();
    auto& other = h.scene().CreateGameObject("other").transform();
    auto& child = h.scene().CreateGameObject("child", &pack).transform();
    auto& grandchild = h.scene().CreateGameObject("grandchild", &child).transform();
    auto& root = h.scene().CreateGameObject("root").transform();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool packHears, otherHears, rootsHear;
    };
    // A reparenting is heard on both sides, by the parent left and the parent joined, with the
    // root level counting as one side. The entries need their order: "child back" tests leaving
    // other only because the entry before moved the child there.
    const Case cases[] = {
        {"child moved", [&] { child.SetLocalPosition(Vector3(1, 2, 0)); }, true, false, false},
        {"child turned", [&] { child.SetLocalEulerAngles(Vector3(0, 0, 30)); }, true, false, false},
        {"child scaled", [&] { child.SetLocalScale(Vector3(2, 2, 1)); }, true, false, false},
        {"child's world position set", [&] { child.SetPosition(Vector3(-3, 1, 0)); }, true, false, false},
        {"grandchild moved", [&] { grandchild.SetLocalPosition(Vector3(0, 1, 0)); }, false, false, false},
        {"child read", [&] { (void)child.position(), (void)child.rotation(); }, false, false, false},
        {"child to the other parent", [&] { child.SetParent(&other); }, true, true, false},
        {"child back", [&] { child.SetParent(&pack, false); }, true, true, false},
        {"child to the roots", [&] { child.SetParent(nullptr); }, true, false, true},
        {"child under the pack again", [&] { child.SetParent(&pack); }, true, false, true},
        {"root moved", [&] { root.SetLocalPosition(Vector3(5, 0, 0)); }, false, false, true},
        {"the pack itself moved", [&] { pack.SetLocalPosition(Vector3(0, 4, 0)); }, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each entry, so changes from earlier entries can't pass for this one's.
        const uint64_t before = Transform::ChangeClock();
        c.change();
        EXPECT_EQ(Transform::NewestChangeBelow(&pack) > before, c.packHears);
        EXPECT_EQ(Transform::NewestChangeBelow(&other) > before, c.otherHears);
        // A null parent stands for the group of roots. Moving the pack is therefore heard here and
        // not by the pack, whose children kept their local values.
        EXPECT_EQ(Transform::NewestChangeBelow(nullptr) > before, c.rootsHear);
    }
}

TEST(Transform, YRotationOf180MirrorsLeftRight) {
    SceneHarness h;
    auto& t = h.scene().CreateGameObject("t").transform();
    t.SetLocalEulerAngles(Vector3(0, 180, 0));
    // Half a turn about y negates x and z and leaves y, so (1,1,0) goes to (-1,1,0).
    const Vector3 p = t.TransformPoint(Vector3(1, 1, 0));
    EXPECT_NEAR(p.x, -1.f, 1e-5f);
    EXPECT_NEAR(p.y, 1.f, 1e-5f);
    // The angles must come back as they were set, although (180,0,180) describes the same turn.
    ExpectNear(t.localEulerAngles(), Vector3(0, 180, 0));
}

TEST(Transform, UpAndRightSetTheZRotation) {
    struct Case {
        Vector3 direction;
        float expectedZ;
    };
    // A turn by z takes up to (-sin z, cos z), hence 90 for (-1,0,0). Pointing along +x reads as
    // 270, not -90.
    const Case cases[] = {{{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 0, 0}, 270}};
    SceneHarness h;
    auto& t = h.scene().CreateGameObject("t").transform();
    // One transform serves all directions, so each call must replace the former rotation, not add
    // to it.
    for (const Case& c : cases) {
        t.SetUp(c.direction);
        EXPECT_NEAR(t.eulerAngles().z, c.expectedZ, 1e-3f);
        ExpectNear(t.up(), c.direction);
    }
    // Right turns to (cos z, sin z), so the direction that gave 0 degrees for up gives 90 here.
    t.SetRight(Vector3(0, 1, 0));
    EXPECT_NEAR(t.eulerAngles().z, 90.f, 1e-3f);
    ExpectNear(t.right(), Vector3(0, 1, 0));
}

TEST(Transform, ReparentKeepsWorldPositionOrLocalOnRequest) {
    SceneHarness h;
    auto& a = h.scene().CreateGameObject("a").transform();
    auto& b = h.scene().CreateGameObject("b").transform();
    auto& t = h.scene().CreateGameObject("t").transform();
    a.SetPosition(Vector3(5, 5, 0));
    t.SetPosition(Vector3(1, 1, 0));
    // Keeping the world place under a parent at (5,5,0) makes the local position (-4,-4,0).
    t.SetParent(&a, true);
    ExpectNear(t.position(), Vector3(1, 1, 0));
    // That local position is now kept instead, and b stands at the origin, so it becomes the world
    // position.
    t.SetParent(&b, false);
    ExpectNear(t.position(), Vector3(-4, -4, 0));
    EXPECT_EQ(b.childCount(), 1);
    EXPECT_EQ(a.childCount(), 0);
}

TEST(Transform, SiblingIndexAndDetach) {
    SceneHarness h;
    auto& p = h.scene().CreateGameObject("p").transform();
    auto& x = h.scene().CreateGameObject("x", &p).transform();
    auto& y = h.scene().CreateGameObject("y", &p).transform();
    auto& z = h.scene().CreateGameObject("z", &p).transform();
    // The order becomes z, x, y, which pushes x from index 0 to 1.
    z.SetAsFirstSibling();
    EXPECT_EQ(p.GetChild(0), &z);
    EXPECT_EQ(x.GetSiblingIndex(), 1);
    EXPECT_EQ(p.Find("y"), &y);
    p.DetachChildren();
    EXPECT_EQ(p.childCount(), 0);
    EXPECT_EQ(y.parent(), nullptr);
}

TEST(Transform, ParentCannotBecomeItsOwnDescendant) {
    SceneHarness h;
    auto& a = h.scene().CreateGameObject("a").transform();
    auto& b = h.scene().CreateGameObject("b", &a).transform();
    // This would close a loop of parents, and a walk up to the root would never end. The request
    // leaves both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
