#include <gtest/gtest.h>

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
    root.AddComponent<SpriteSorter>().spriteRenderer = sprite;
    for (const Height& height : kHeights) {
        SCOPED_TRACE(height.y);
        root.transform().SetPosition(engine::Vector3(4.f, height.y, 0.f));
        h.Step();
        EXPECT_EQ(sprite.sortingOrder, height.order);
    }
}

// The sorter skips a sprite whose order it set already; pointed at another sprite, or at one
// made where a destroyed one stood, it still gives the new sprite its order at once.
TEST(SpriteSorterTest, ASpriteHandedToASorterStandingStillTakesItsOrder) {
    engine::testing::SceneHarness h;
    auto& root = h.scene().CreateGameObject("Drop");
    root.transform().SetPosition(engine::Vector3(0.f, -2.f, 0.f));
    auto& first = h.scene().CreateGameObject("First").AddComponent<engine::SpriteRenderer>();
    auto& sorter = root.AddComponent<SpriteSorter>();
    sorter.spriteRenderer = first;
    h.Step();
    EXPECT_EQ(first.sortingOrder, 20);

    auto& second = h.scene().CreateGameObject("Second").AddComponent<engine::SpriteRenderer>();
    sorter.spriteRenderer = second;
    h.Step();
    EXPECT_EQ(second.sortingOrder, 20);

    sorter.spriteRenderer = first;
    first.sortingOrder = 0;
    h.Step();
    EXPECT_EQ(first.sortingOrder, 20) << "a sprite handed back is sorted again";
}

}  // namespace
