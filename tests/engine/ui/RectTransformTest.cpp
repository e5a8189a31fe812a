/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle, and how changes travel back into those values. The tests hang children under a shared
 * parent that covers (0, 0) to (400, 200) in world space, so expected corners can be worked out by
 * hand. Most results are read as world corners, which also shows that parent and child agree.
 * Later tests resize the parent, move children by world position, swap parents and map screen
 * points into local ones.
 */
#include <gtest/gtest.h>

#include "engine/testing/SceneHarness.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what << " y";
}

// A 400 x 200 parent whose lower-left corner sits at the world origin.
class RectTransformTest : public ::testing::Test {
protected:
    // The object is created with a RectTransform as its transform, and that is what makes the
    // downcast valid. A null parent puts the object at the root of the scene, which the harness
    // holds.
    RectTransform& Make(const std::string& name, Transform* parent) {
        return static_cast<RectTransform&>(
            harness.scene().CreateGameObjectWith<RectTransform>(name, parent).transform());
    }
    void SetUp() override {
        parent = &Make("Parent", nullptr);
        parent->SetSizeDelta({400.f, 200.f});
        // Places the pivot, which sits in the middle of the rectangle: 200 - 400 / 2 = 0 and 100 -
        // 200 / 2 = 0, hence the corner at the origin.
        parent->SetAnchoredPosition({200.f, 100.f});
    }
    static Rect WorldRect(const RectTransform& rt) {
        // Corner 0 is the lower-left and corner 2 the upper-right. They are the minimum and
        // maximum only while the rectangle is not turned or mirrored, so rotated cases need
        // another check.
        const auto corners = rt.GetWorldCorners();
        return Rect::MinMax(ToVector2(corners[0]), ToVector2(corners[2]));
    }

    testing::SceneHarness harness;
    RectTransform* parent = nullptr;
};

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 worldMin, worldMax;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    // The size is the anchor span plus the size delta, and the anchored position moves the pivot
    // from its reference point between the anchors. In the right-pivot case the width is 400 - 40
    // = 360 and the pivot lands at x = 400 - 10 = 390, so the rectangle runs from 30 to 390. In
    // the last case the pivot is at (350, 40), and 0.25 * 80 and 0.75 * 40 taken off give (330,
    // 10).
    const PlacementCase cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 30},
         {185, 105},
         {235, 135}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {390, 180}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {5, 145}, {105, 195}},
        {"horizontal stretch, right pivot",
         {0, 0.5f},
         {1, 0.5f},
         {1, 0},
         {-10, 0},
         {-40, 60},
         {30, 100},
         {390, 160}},
        {"bottom-right, off-centre pivot",
         {1, 0},
         {1, 0},
         {0.25f, 0.75f},
         {-50, 40},
         {80, 40},
         {330, 10},
         {410, 50}},
    };
    for (const auto& c : cases) {
        RectTransform& child = Make(c.name, parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        const Rect world = WorldRect(child);
        ExpectNear(world.min(), c.worldMin, std::string(c.name) + " min");
        ExpectNear(world.max(), c.worldMax, std::string(c.name) + " max");
        ExpectNear(child.rect().size(), c.worldMax - c.worldMin, std::string(c.name) + " rect size");
        // The local rectangle has its origin at the pivot, so its minimum is minus the pivot's
        // share of the size: (-20, -30) for the last case.
        ExpectNear(child.rect().min(), -c.pivot * (c.worldMax - c.worldMin),
                   std::string(c.name) + " rect min");
    }
}

// A panel stretched along the parent's left edge, widened by its upper-right offset: the
// lower-left corner must stay where it is whatever the pivot.
TEST_F(RectTransformTest, SettingOffsetMaxXMovesOnlyTheRightEdge) {
    const float pivots[] = {0.f, 0.5f, 1.f};
    for (float pivotX : pivots) {
        RectTransform& panel = Make("Panel", parent);
        panel.SetAnchors({0, 0}, {0, 1});
        panel.SetPivot({pivotX, 0.5f});
        panel.SetSizeDelta({0, 0});
        const Vector2 lowerLeft = WorldRect(panel).min();

        // The y offset is passed back unchanged, so this moves the right edge alone.
        panel.SetOffsetMax({270.f, panel.offsetMax().y});

        SCOPED_TRACE(pivotX);
        ExpectNear(WorldRect(panel).min(), lowerLeft, "lower-left corner");
        EXPECT_NEAR(panel.rect().width, 270.f, kTolerance);
        // With no size delta the height comes wholly from the anchors, which span the parent's
        // 200.
        EXPECT_NEAR(panel.rect().height, 200.f, kTolerance);
        EXPECT_NEAR(panel.offsetMax().x, 270.f, kTolerance);
        // The left edge stays at 0 while the width grows, so the pivot has to move by its share of
        // the new width: 0, 135 or 270.
        EXPECT_NEAR(panel.anchoredPosition().x, 270.f * pivotX, kTolerance);
    }
}

TEST_F(RectTransformTest, SettingOffsetMinMovesOnlyTheLowerLeftCorner) {
    RectTransform& panel = Make("Panel", parent);
    panel.SetAnchors({1, 0}, {1, 1});
    panel.SetPivot({0.3f, 0.2f});
    panel.SetSizeDelta({0, 0});
    const Vector2 upperRight = WorldRect(panel).max();

    panel.SetOffsetMin({-150.f, 20.f});

    ExpectNear(WorldRect(panel).max(), upperRight, "upper-right corner");
    // offsetMin is measured from the lower-left anchor, here the parent's lower-right corner at
    // (400, 0): 400 - 150 = 250 and 0 + 20 = 20. The uneven pivot shows that the result does not
    // depend on a centred one.
    ExpectNear(WorldRect(panel).min(), {250.f, 20.f}, "lower-left corner");
    ExpectNear(panel.offsetMin(), {-150.f, 20.f}, "offsetMin");
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
    RectTransform& stretched = Make("Stretched", parent);
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({-20, -20});
    RectTransform& grandchild = Make("TopRight", &stretched);
    grandchild.SetAnchors({1, 1}, {1, 1});
    grandchild.SetPivot({1, 1});
    grandchild.SetSizeDelta({30, 30});
    grandchild.SetAnchoredPosition({0, 0});

    // Grow the parent to the right and upwards by moving its upper-right corner.
    parent->SetOffsetMax(parent->offsetMax() + Vector2(100.f, 50.f));

    // The parent now covers (0, 0) to (500, 250). The size delta of -20 leaves 10 on each side, so
    // the child ends at (490, 240) although nothing was set on it again.
    ExpectNear(WorldRect(stretched).min(), {10, 10}, "stretched min");
    ExpectNear(WorldRect(stretched).max(), {490, 240}, "stretched max");
    ExpectNear(WorldRect(grandchild).max(), {490, 240}, "grandchild follows the corner");
    ExpectNear(grandchild.anchoredPosition(), {0, 0}, "grandchild anchored");
}

TEST_F(RectTransformTest, MovingByWorldPositionUpdatesAnchoredPosition) {
    RectTransform& child = Make("Child", parent);
    // Both anchors sit on the parent's lower-left corner, the world origin, so anchored and world
    // coordinates are the same numbers in this test.
    child.SetAnchors({0, 0}, {0, 0});
    child.SetPivot({0.5f, 0.5f});
    child.SetPosition(Vector3(120.f, 80.f, 0.f));
    ExpectNear(child.anchoredPosition(), {120.f, 80.f}, "anchored from world");

    child.SetAnchoredPosition({40.f, 60.f});
    ExpectNear(ToVector2(child.position()), {40.f, 60.f}, "world from anchored");
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesUnlessWorldPositionStays) {
    RectTransform& other = Make("Other", nullptr);
    other.SetSizeDelta({100, 100});
    other.SetAnchoredPosition({1000, 1000});

    RectTransform& keptLocal = Make("KeptLocal", parent);
    keptLocal.SetAnchors({0, 0}, {1, 1});
    keptLocal.SetSizeDelta({-10, -10});
    keptLocal.SetParent(&other, false);
    // The new parent covers 950 to 1050 on both axes, and the size delta of -10 insets it by 5 on
    // each side.
    ExpectNear(WorldRect(keptLocal).min(), {955, 955}, "fills the new parent");

    RectTransform& keptWorld = Make("KeptWorld", parent);
    keptWorld.SetAnchoredPosition({30, 40});
    const Vector2 world = ToVector2(keptWorld.position());
    keptWorld.SetParent(&other, true);
    ExpectNear(ToVector2(keptWorld.position()), world, "world position stays");
    // The anchors are at the new parent's centre, (1000, 1000). The child stood at (230, 140), so
    // its anchored position becomes (-770, -860).
    ExpectNear(keptWorld.anchoredPosition(), world - Vector2(1000, 1000), "anchored follows");
}

TEST_F(RectTransformTest, ScreenPointMapsIntoScaledRotatedAndMirroredRectangles) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 scale;
        Vector2 screen;
        Vector2 expectedLocal;
    };
    // The child's pivot sits at world (200, 100).
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, {210, 120}, {10, 20}},
        {"scaled twice", {0, 0, 0}, {2, 2, 1}, {210, 120}, {5, 10}},
        {"turned 90 degrees", {0, 0, 90}, {1, 1, 1}, {210, 120}, {20, -10}},
        {"mirrored left-right", {0, 180, 0}, {1, 1, 1}, {210, 120}, {-10, 20}},
        // Tap tweens scale buttons flat (depth 0); the button must still take the tap.
        {"flat in depth", {0, 0, 0}, {1.1f, 0.9f, 0}, {211, 118}, {10, 20}},
        {"flat in depth, turned", {0, 0, 90}, {1, 1, 0}, {210, 120}, {20, -10}},
    };
    // The expected point is the offset from the pivot with rotation and scale undone. For (210,
    // 120) the offset is (10, 20); undoing a 90 degree turn gives (20, -10). In the flat case (11,
    // 18) is divided by 1.1 and 0.9. A depth scale of 0 leaves the full matrix without an inverse,
    // yet x and y must still come out.
    for (const auto& c : cases) {
        RectTransform& child = Make(c.name, parent);
        child.SetLocalEulerAngles(c.euler);
        child.SetLocalScale(c.scale);
        Vector2 local;
        ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(child, c.screen, local)) << c.name;
        ExpectNear(local, c.expectedLocal, c.name);
    }
    RectTransform& edgeOn = Make("edge-on", parent);
    // A quarter turn about the vertical axis puts the rectangle edge-on to the screen, so a screen
    // point has no single local point; the call must report failure even at the pivot.
    edgeOn.SetLocalEulerAngles({0, 90, 0});
    Vector2 local;
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(edgeOn, {200, 100}, local));
}

}  // namespace
}  // namespace engine
