#include <gtest/gtest.h>

#include "engine/core/ObjectArena.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "game/feedback/SpriteSorter.h"

namespace {

struct Height {
    float y;
    int order;
};

// Lower on the floor draws in front; inside (-0.1, 0.1) everything is 0, and the order
// truncates toward zero on both sides of the floor's middle line.
const Height kHeights[] = {
    {2.37f, -23}, {-0.05f, 0}, {-1.26f, 12}, {0.f, 0},   {0.099f, 0},
    {-0.099f, 0}, {0.1f, -1},  {-9.f, 90},   {9.f, -90},
};

TEST(SpriteSorterTest, OrderIsMinusTenTimesTheHeightTruncated) {
    for (const Height& h : kHeights) {
        SCOPED_TRACE(h.y);
        EXPECT_EQ(SpriteSorter::OrderAt(h.y), h.order);
    }
}

TEST(SpriteSorterTest, EveryFrameTheSpriteTakesTheOrderOfTheSortersObject) {
    engine::testing::SceneHarness h;
    auto& root = h.scene().CreateGameObject("Enemy");
    auto& picture = h.scene().CreateGameObject("Body", &root.transform());
    picture.transform().SetLocalPosition(engine::Vector3(0.f, 0.5f, 0.f));  // a picture that hops
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    root.AddComponent<SpriteSorter>().SetSpriteRenderer(sprite);
    for (const Height& height : kHeights) {
        SCOPED_TRACE(height.y);
        root.transform().SetPosition(engine::Vector3(4.f, height.y, 0.f));
        h.Step();
        EXPECT_EQ(sprite.sortingOrder, height.order);
    }
}

// A sorter standing still at y = -2 (order 20) writes only a sprite it did not sort last:
// the one it sorted keeps whatever order it holds (the sorter reads nothing of it), and one
// handed over takes 20 at the next step, even one made where a destroyed one stood.
TEST(SpriteSorterTest, AStillSorterWritesOnlyASpriteItDidNotSortLast) {
    engine::testing::SceneHarness h;
    auto& root = h.scene().CreateGameObject("Drop");
    root.transform().SetPosition(engine::Vector3(0.f, -2.f, 0.f));
    auto& first = h.scene().CreateGameObject("First").AddComponent<engine::SpriteRenderer>();
    auto& sorter = root.AddComponent<SpriteSorter>();
    sorter.SetSpriteRenderer(first);
    h.Step();
    EXPECT_EQ(first.sortingOrder, 20);
    first.sortingOrder = 7;
    h.Step();
    EXPECT_EQ(first.sortingOrder, 7) << "the sprite sorted last is left alone";

    auto& secondObject = h.scene().CreateGameObject("Second");
    auto& second = secondObject.AddComponent<engine::SpriteRenderer>();
    sorter.SetSpriteRenderer(second);
    h.Step();
    EXPECT_EQ(second.sortingOrder, 20) << "a sprite handed over";

    sorter.SetSpriteRenderer(first);
    h.Step();
    EXPECT_EQ(first.sortingOrder, 20) << "a sprite handed back is sorted again";

    // Handed away and back before a step: still the sprite sorted last.
    first.sortingOrder = 3;
    sorter.SetSpriteRenderer(second);
    sorter.SetSpriteRenderer(first);
    h.Step();
    EXPECT_EQ(first.sortingOrder, 3) << "the sprite sorted last, handed away and back";

    // The sprite sorted last dies; a new one takes its block (arena builds).
    sorter.SetSpriteRenderer(second);
    h.Step();
    const engine::SpriteRenderer* secondAddress = &second;
    h.scene().DestroyImmediate(secondObject);
    auto& third = h.scene().CreateGameObject("Third").AddComponent<engine::SpriteRenderer>();
    if (engine::ObjectArena::Pooled()) {
        EXPECT_EQ(&third, secondAddress);
    }
    sorter.SetSpriteRenderer(third);
    h.Step();
    EXPECT_EQ(third.sortingOrder, 20) << "a sprite made where the sorted one stood";
}

}  // namespace
