// Retry and the end of a run in the real main scene: Retry on either end screen and in the
// pause dialog reloads the scene straight into the starting weapon choice, with the character
// that played; the end screen shows the run's figures, and the menu the best run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/content/ResourcesManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/player/Player.h"
#include "game/runs/BestRunsView.h"
#include "game/runs/RunHistory.h"
#include "game/runs/RunStatisticsPanel.h"
#include "game/stats/CharacterDataSO.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

// Starts runs with the second character and ends them in different ways. Retry reloads the scene,
// so the helpers find the UI manager, the player and the texts afresh on each call and keep no
// pointers between steps.
struct RetryRun : ::testing::Test {
    SceneHarness h{7};
    UiDriver driver{h.engine()};

    void SetUp() override {
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    void Click(const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
    static bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

    // The second character, bought with the starting gems, then a run started with it.
    void StartWithTheSecondCharacter() {
        Click("CharactersButton");
        Click("CharacterButton2");
        const engine::Button* buy = engine::UiAutomation::FindActiveButton(h.scene(), "BuyCharacterButton");
        ASSERT_NE(buy, nullptr);
        // The button can be active yet not interactable, in which case there is nothing to buy and
        // the character is used as it is.
        if (buy->interactable) Click("BuyCharacterButton");
        Click("CloseCharactersButton");
        Click("PlayButton");
        Click("WeaponCard1");
        Click("StartButton");
        h.Step(30);
    }
    // Gives an empty string when the player or its renderer is missing, so a failed reload shows
    // up as a sprite mismatch instead of a null access.
    std::string PlayerSprite() const {
        return Player::instance && Player::instance->playerRenderer ? Player::instance->playerRenderer->sprite
                                                                    : "";
    }
    // Returns the first text whose object has this name and is visible through all its parents.
    // Hidden, absent and blank texts all give an empty string, so a check for "" cannot tell them
    // apart.
    std::string TextOf(const char* object) {
        for (engine::Text* text : h.scene().FindObjectsOfType<engine::Text>())
            if (text->gameObject().name() == object && text->gameObject().activeInHierarchy())
                return text->text;
        return "";
    }
};

TEST_F(RetryRun, RetryLandsOnTheWeaponChoiceWithTheSameCharacter) {
    ASSERT_GE(ResourcesManager::Characters().size(), 2u);
    const std::string second = ResourcesManager::Characters()[1]->Sprite();
    // Each entry pairs a label for failure messages with the action that brings up a screen
    // holding a Retry button. The fixture is passed in as a parameter because the pause entry
    // needs its Click.
    const std::vector<std::pair<const char*, std::function<void(RetryRun&)>>> ways = {
        {"game over", [](RetryRun&) { GameManager::instance->SetGameState(GameState::GAMEOVER); }},
        {"stage complete", [](RetryRun&) { GameManager::instance->SetGameState(GameState::STAGECOMPLETE); }},
        {"pause", [](RetryRun& t) { t.Click("PauseButton"); }},
    };
    StartWithTheSecondCharacter();
    ASSERT_EQ(PlayerSprite(), second);
    // Each pass needs a run in progress, so it finishes by choosing a weapon and starting the next
    // one. The character is chosen only once, before the loop, which makes the later passes check
    // that it survives repeated reloads.
    for (const auto& [way, end] : ways) {
        end(*this);
        // The log keeps growing over the passes, so the count is taken just before Retry and
        // exactly one more entry is expected after it.
        const int menus = h.logs().Count("Game state: MENU");
        Click("RetryButton");
        h.Step(2);
        // Matters most for the pause entry, where the game is stopped when Retry is pressed; the
        // new scene must not start frozen.
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << way;
        EXPECT_EQ(h.logs().Count("Game state: MENU"), menus + 1) << way << ": the scene was reloaded";
        EXPECT_TRUE(Shown(ui().weaponSelectionPanel)) << way;
        EXPECT_FALSE(Shown(ui().menuPanel)) << way;
        EXPECT_FALSE(Shown(ui().pausePanel)) << way;
        EXPECT_EQ(PlayerSprite(), second) << way << ": the same character";
        Click("WeaponCard2");
        Click("StartButton");
        EXPECT_TRUE(Shown(ui().gamePanel)) << way;
        h.Step(10);
    }
}

// Retry has to affect only the reload it asked for. The first run ends with Retry and the second
// with the menu button, so a request that was still set would open the weapon choice instead of
// the menu.
TEST_F(RetryRun, MainMenuAfterARetriedRunStillGoesToTheMenu) {
    StartWithTheSecondCharacter();
    GameManager::instance->SetGameState(GameState::GAMEOVER);
    Click("RetryButton");
    h.Step(2);
    Click("WeaponCard1");
    Click("StartButton");
    GameManager::instance->SetGameState(GameState::GAMEOVER);
    Click("GameOverMenuButton");
    h.Step(2);
    EXPECT_TRUE(Shown(ui().menuPanel)) << "the retry asked for before is not left waiting";
    EXPECT_FALSE(Shown(ui().weaponSelectionPanel));
}

TEST_F(RetryRun, TheEndScreenShowsTheRunAndTheMenuItsBest) {
    StartWithTheSecondCharacter();
    const std::string name = ResourcesManager::Characters()[1]->Name();
    h.StepSeconds(3.f);
    // Enemy bullets still in flight can fell the player more than once.
    GameManager::instance->SetGameState(GameState::GAMEOVER);
    // The repeated state change must not record the run again; the history size checked below
    // would then be 2.
    GameManager::instance->SetGameState(GameState::GAMEOVER);
    h.Step(1);
    EXPECT_NE(TextOf("HeroText").find(name + " with "), std::string::npos) << TextOf("HeroText");
    // The two labels must open the text in this order, because the values are read by line: time
    // on the first, waves on the second.
    EXPECT_EQ(TextOf("FigureNames").rfind("Time survived\nWaves survived", 0), 0u) << TextOf("FigureNames");
    const std::string values = TextOf("FigureValues");
    // The prefix accepts times from 0:00 to 0:09, which leaves room for the 30 opening frames plus
    // 3 s without fixing the exact second.
    EXPECT_EQ(values.rfind("0:0", 0), 0u) << "a few seconds: " << values;
    // The leading newline ties the zero to the start of a line, so a value such as "10 of " would
    // not match.
    EXPECT_NE(values.find("\n0 of "), std::string::npos) << "no wave survived: " << values;

    // A separate history object loads from the default path, so the check covers what the game
    // saved and not what it holds in memory. A size of 1 also requires that no earlier runs were
    // stored there.
    RunHistory history(RunHistory::DefaultPath());
    history.Load();
    ASSERT_EQ(history.runs().size(), 1u) << "the run went into the history once";
    EXPECT_EQ(history.runs()[0].character, name);
    EXPECT_FALSE(history.runs()[0].startingWeapon.empty());

    Click("GameOverMenuButton");
    h.Step(2);
    EXPECT_EQ(TextOf("BestNames"), name);
    // The result starts with an empty line, which sets the figures one row lower than the name in
    // the neighbouring text.
    EXPECT_EQ(TextOf("BestResults").rfind("\n0 of ", 0), 0u) << "under the name: " << TextOf("BestResults");
    EXPECT_EQ(TextOf("BestNote"), "");
}

}  // namespace
