/*
 * Checks small helpers for colours, transforms and vectors. Most tests are plain input and output
 * pairs; the two on clearing a transform need a scene harness, because children are detached at
 * once but leave the scene only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/SceneHarness.h"
#include "game/utilities/ColorExtensions.h"
#include "game/utilities/TransformExtensions.h"
#include "game/utilities/VectorExtensions.h"
#include "game/utilities/VectorUtilities.h"

namespace {

TEST(ColorExtensions, ToHexRoundsHalvesToEvenClampsAndDropsAlpha) {
    const struct {
        engine::Color color;
        const char* hex;
    } cases[] = {
        {{1.f, .5f, 0.f, 1.f}, "#FF8000"},
        {{.5f, .5f, .5f, .2f}, "#808080"},                      // 127.5 -> 128, the even neighbour
        {{2.f, -1.f, 1.f, 0.f}, "#FF00FF"},                     // clamped first
        {{10.5f / 255.f, 11.5f / 255.f, 0.f, 1.f}, "#0A0C00"},  // 10.5 -> 10, 11.5 -> 12
    };
    for (const auto& c : cases) EXPECT_EQ(ColorExtensions::ToHex(c.color), c.hex);
}

TEST(TransformExtensions, ClearDetachesEveryChildAtOnceAndDestroysThemAtFrameEnd) {
    engine::testing::SceneHarness harness;
    engine::Scene& scene = harness.scene();
    engine::Transform& parent = scene.CreateGameObject("List").transform();
    for (int i = 0; i < 3; ++i) scene.CreateGameObject("Row", &parent);
    scene.CreateGameObject("Icon", parent.GetChild(0));  // a row's own child goes with it
    // Five objects at this point: the list, its three rows and the icon.
    const size_t before = scene.objectCount();

    TransformExtensions::Clear(parent);
    EXPECT_EQ(parent.childCount(), 0);  // before the removed objects are gone
    EXPECT_EQ(scene.objectCount(), before);
    harness.Step();
    EXPECT_EQ(scene.objectCount(), before - 4);  // three rows and the icon
}

TEST(TransformExtensions, ClearWithoutChildrenDoesNothing) {
    engine::testing::SceneHarness harness;
    engine::Transform& parent = harness.scene().CreateGameObject("Empty").transform();
    TransformExtensions::Clear(parent);
    harness.Step();
    // The one object left is the parent itself, which clearing must not remove.
    EXPECT_EQ(harness.scene().objectCount(), 1u);
}

TEST(VectorExtensions, WithReplacesOnlyTheGivenComponents) {
    // A given 0 is a real value and replaces y; nullopt, or an argument left out, keeps the old
    // component.
    EXPECT_EQ(VectorExtensions::With(engine::Vector3(3, 4, 5), std::nullopt, 0.f), engine::Vector3(3, 0, 5));
    EXPECT_EQ(VectorExtensions::With(engine::Vector3(3, 4, 5), 1.f, std::nullopt, 2.f),
              engine::Vector3(1, 4, 2));
    EXPECT_EQ(VectorExtensions::With(engine::Vector3(3, 4, 5)), engine::Vector3(3, 4, 5));
    EXPECT_EQ(VectorExtensions::With(engine::Vector2(3, 4), std::nullopt, -1.f), engine::Vector2(3, -1));
    EXPECT_EQ(VectorExtensions::With(engine::Vector2(3, 4), 7.f), engine::Vector2(7, 4));
}

TEST(VectorUtilities, CentersAverageWithEqualWeights) {
    EXPECT_EQ(VectorUtilities::GetCenter({0, 2, 4}, {2, 4, -4}), engine::Vector3(1, 3, 0));
    // The points add up to (3, 6, 3), and a third of that is (1, 2, 1).
    EXPECT_EQ(VectorUtilities::GetCenterOfMass({{0, 0, 0}, {3, 0, 0}, {0, 6, 3}}), engine::Vector3(1, 2, 1));
    // An average of no points has no value and comes out as NaN. NaN never equals itself, so each
    // component is asked with isnan instead of comparing vectors.
    const engine::Vector3 none = VectorUtilities::GetCenterOfMass({});
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y) && std::isnan(none.z));
}

}  // namespace
