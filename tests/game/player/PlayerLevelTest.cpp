/*
 * Raises the candy-collected event by hand and checks how PlayerLevel turns it into a bar value, a
 * label, a required amount and a count of levels earned. The fixture wires the bar and label into
 * the component inside a build scope. Both tests step one frame before collecting, so the first
 * checks see a started component at level 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/SceneHarness.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/drops/Candy.h"
#include "game/player/PlayerLevel.h"

namespace {

struct Levels : ::testing::Test {
    engine::testing::SceneHarness h;
    PlayerLevel* level = nullptr;
    engine::Slider* bar = nullptr;
    engine::Text* label = nullptr;
    Candy candy;

    void SetUp() override {
        engine::Scene::BuildScope build(h.scene());
        bar = &h.scene().CreateGameObject("XpBar").AddComponent<engine::Slider>();
        label = &h.scene().CreateGameObject("LevelText").AddComponent<engine::Text>();
        level = &h.scene().CreateGameObject("Player").AddComponent<PlayerLevel>();
        level->xpBar = *bar;
        level->levelText = *label;
    }
    void Collect(int n) {
        // The event is static, so one Candy outside the scene can stand for n pickups.
        for (int i = 0; i < n; ++i) Candy::onCollected.Invoke(candy);
    }
};

TEST_F(Levels, CandyFillsTheBarAndRaisesTheLevel) {
    std::vector<int> levelUps;
    engine::Connection told = PlayerLevel::onLevelUp.Connect([&](int index) { levelUps.push_back(index); });
    h.Step(1);
    EXPECT_EQ(label->text, "lvl 1");
    EXPECT_EQ(bar->value(), 0.f);
    EXPECT_EQ(level->requiredXp(), 5);
    Collect(4);
    // Four of the five required give 4 / 5 = 0.8.
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
    Collect(1);
    EXPECT_EQ(label->text, "lvl 2");
    EXPECT_EQ(bar->value(), 0.f);
    // The requirement grows by 5 a level (5, 10, 15), and the bar counts from zero again.
    EXPECT_EQ(level->requiredXp(), 10);
    EXPECT_EQ(level->levelsEarnedThisWave(), 1);
    Collect(10);
    EXPECT_EQ(label->text, "lvl 3");
    EXPECT_EQ(level->levelsEarnedThisWave(), 2);
    EXPECT_EQ(level->requiredXp(), 15);
    EXPECT_EQ(levelUps, (std::vector<int>{1, 2})) << "each level gained is told once, by its index";
}

TEST_F(Levels, HasLeveledUpConsumesEarnedLevelsUnlessDebug) {
    h.Step(1);
    EXPECT_FALSE(level->HasLeveledUp());
    EXPECT_EQ(level->levelsEarnedThisWave(), 0);
    Collect(5);
    EXPECT_TRUE(level->HasLeveledUp());
    EXPECT_FALSE(level->HasLeveledUp());
    // DEBUG answers true with nothing earned, and the count stays at 0 rather than going negative.
    level->DEBUG = true;
    EXPECT_TRUE(level->HasLeveledUp());
    EXPECT_TRUE(level->HasLeveledUp());
    EXPECT_EQ(level->levelsEarnedThisWave(), 0);
}

}  // namespace
