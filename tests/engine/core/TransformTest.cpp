#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/SceneHarness.h"

namespace {

using engine::Vector3;
using engine::testing::SceneHarness;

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
    ExpectNear(child.position(), Vector3(10, 2, 0));
    child.SetPosition(Vector3(10, 4, 0));
    ExpectNear(child.localPosition(), Vector3(2, 0, 0));
    ExpectNear(child.eulerAngles(), Vector3(0, 0, 90));
}

TEST(Transform, YRotationOf180MirrorsLeftRight) {
    SceneHarness h;
    auto& t = h.scene().CreateGameObject("t").transform();
    t.SetLocalEulerAngles(Vector3(0, 180, 0));
    const Vector3 p = t.TransformPoint(Vector3(1, 1, 0));
    EXPECT_NEAR(p.x, -1.f, 1e-5f);
    EXPECT_NEAR(p.y, 1.f, 1e-5f);
    ExpectNear(t.localEulerAngles(), Vector3(0, 180, 0));
}

TEST(Transform, UpAndRightSetTheZRotation) {
    struct Case {
        Vector3 direction;
        float expectedZ;
    };
    const Case cases[] = {{{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 0, 0}, 270}};
    SceneHarness h;
    auto& t = h.scene().CreateGameObject("t").transform();
    for (const Case& c : cases) {
        t.SetUp(c.direction);
        EXPECT_NEAR(t.eulerAngles().z, c.expectedZ, 1e-3f);
        ExpectNear(t.up(), c.direction);
    }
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
    t.SetParent(&a, true);
    ExpectNear(t.position(), Vector3(1, 1, 0));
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
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
