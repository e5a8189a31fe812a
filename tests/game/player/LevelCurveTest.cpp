/*
 * Collects candies through five levels and checks the level, the bar and the label around each
 * level-up. Candies reach the player through the static Candy::onCollected event, and level n
 * costs 5 * n of them, so the bar shows the share of the current level and drops to zero when it
 * fills.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/drops/Candy.h"
#include "game/player/PlayerLevel.h"

namespace {

// Reaching level n from the start takes 5 * n * (n + 1) / 2 candies: 5, 15, 30, 50, 75.
TEST(ExperienceCurve, CandiesPerLevelGrowByFive) {
    engine::testing::SceneHarness h;
    engine::Slider* bar = nullptr;
    engine::Text* label = nullptr;
    PlayerLevel* level = nullptr;
    {
        engine::Scene::BuildScope build(h.scene());
        bar = &h.scene().CreateGameObject("XpBar").AddComponent<engine::Slider>();
        label = &h.scene().CreateGameObject("LevelText").AddComponent<engine::Text>();
        level = &h.scene().CreateGameObject("Player").AddComponent<PlayerLevel>();
        level->xpBar = *bar;
        level->levelText = *label;
    }
    h.Step(1);
    Candy candy;
    int collected = 0;
    for (int n = 1; n <= 5; ++n) {
        // For n = 2 the total is 5 * 2 * 3 / 2 = 15: candy 14 leaves level 1 with the bar at 9 /
        // 10, and candy 15 makes it level 2.
        const int total = 5 * n * (n + 1) / 2;
        while (collected < total - 1) {
            Candy::onCollected.Invoke(candy);
            ++collected;
        }
        EXPECT_EQ(level->level(), n - 1) << "one candy short of level " << n;
        EXPECT_FLOAT_EQ(bar->value(), static_cast<float>(5 * n - 1) / static_cast<float>(5 * n));
        Candy::onCollected.Invoke(candy);
        ++collected;
        EXPECT_EQ(level->level(), n);
        EXPECT_EQ(label->text, "lvl " + std::to_string(n + 1));
        EXPECT_EQ(bar->value(), 0.f);
        EXPECT_EQ(level->requiredXp(), 5 * (n + 1));
    }
    EXPECT_EQ(level->levelsEarnedThisWave(), 5);
    // Each call uses up one earned level, so the sixth finds none.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(level->HasLeveledUp());
    EXPECT_FALSE(level->HasLeveledUp());
}

}  // namespace
