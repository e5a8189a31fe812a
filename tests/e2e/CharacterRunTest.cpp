// A run with the second character: chosen (bought with gems while it is locked) on the
// Characters screen, it is the one on the field, with its picture and its stats.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/content/ResourcesManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerStatsManager.h"
#include "game/scenes/MainScene.h"
#include "game/stats/CharacterDataSO.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

TEST(CharacterRun, TheSecondCharacterChosenOnTheMenuIsTheOneThatPlays) {
    // The harness is made first because the driver is built from its engine.
    SceneHarness h{5};
    UiDriver driver{h.engine()};
    // ASSERT_TRUE returns from the lambda alone, so a click that finds no button marks the test as
    // failed while the steps after it still run.
    const auto click = [&](const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    };
    ASSERT_TRUE(MainSceneStart::Load(h));
    h.Step(2);
    // Guards the index below: a list with fewer than two characters ends the test here instead of
    // being read past its end.
    ASSERT_GE(ResourcesManager::Characters().size(), 2u);
    const CharacterDataSO& second = *ResourcesManager::Characters()[1];

    click("CharactersButton");
    click("CharacterButton2");
    const engine::Button* buy = engine::UiAutomation::FindActiveButton(h.scene(), "BuyCharacterButton");
    ASSERT_NE(buy, nullptr);
    // An active button may still refuse presses, so the purchase is tried only when it is
    // interactable; otherwise the flow goes on to close the screen.
    if (buy->interactable) click("BuyCharacterButton");
    click("CloseCharactersButton");
    click("PlayButton");
    click("WeaponCard1");
    click("StartButton");
    h.Step(5);

    ASSERT_TRUE(Player::instance);
    ASSERT_TRUE(Player::instance->playerRenderer);
    EXPECT_EQ(Player::instance->playerRenderer->sprite, second.Sprite());
    const auto* stats = Player::instance->GetComponent<PlayerStatsManager>();
    ASSERT_NE(stats, nullptr);
    // Compares the player's final value of each stat with the character's base value, which holds
    // only while nothing else has added to that stat this early in the run.
    for (const auto& [stat, value] : second.BaseStats()) {
        EXPECT_FLOAT_EQ(stats->GetStatValue(stat), value) << ToString(stat);
    }
}

}  // namespace
