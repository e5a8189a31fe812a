// The level-up step inside the real main scene: a chest picked up in the wave is opened at
// the transition, then one bonus per level, then the shop and the next wave.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/Candy.h"
#include "game/drops/Chest.h"
#include "game/drops/DropsBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/levelup/UpgradeContainer.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevel.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsDisplay.h"
#include "game/player/PlayerStatsManager.h"
#include "game/scenes/MainScene.h"
#include "game/stats/Enums.h"
#include "game/widgets/StatContainer.h"
#include "tests/game/content/ContentTree.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

struct BonusInTheRun : ::testing::Test {
    SceneHarness h;  // its own save folder takes the run's save store
    UiDriver driver{h.engine()};

    void SetUp() override {
        engine::Resources::SetRoot(ContentTree::ShippedContent());
        ContentLibrary::Reset();
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    void TearDown() override {
        // The scene still points into the library: the next harness replaces it.
        engine::Resources::ResetRoot();
    }

    void Click(const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
    bool Shown(const engine::Ref<engine::GameObject>& panel) const { return panel && panel->activeSelf(); }
    WaveTransitionManager& transition() { return *WaveTransitionManager::instance; }
    PlayerStatsManager& stats() { return *Player::instance->GetComponent<PlayerStatsManager>(); }

    void EarnLevels(int levels) {
        auto& candy = h.scene().CreateGameObject("Candy").AddComponent<Candy>();
        auto& level = *Player::instance->GetComponent<PlayerLevel>();
        const int target = level.level() + levels;
        while (level.level() < target) Candy::onCollected.Invoke(candy);
    }

    // Every stat list on screen or in a hidden panel shows the player's current value of stat.
    void ExpectStatListsShow(Stat stat) {
        const float value = stats().GetStatValue(stat);
        const auto displays = h.scene().FindObjectsOfType<PlayerStatsDisplay>(true);
        ASSERT_FALSE(displays.empty());
        for (const PlayerStatsDisplay* display : displays) {
            const int index = static_cast<int>(stat);
            const auto* row =
                display->playerStatContainersParent->GetChild(index)->GetComponent<StatContainer>();
            EXPECT_EQ(row->statValueText->text, StatContainer::FormatValue(std::fabs(value)))
                << ToString(stat);
        }
    }

    void PickCard(int index) {
        const UpgradeContainer& card = *transition().upgradeContainers.at(static_cast<size_t>(index));
        Stat stat = Stat::Attack;
        for (Stat s : kAllStats) {
            if (Enums::FormatStatName(s) == card.upgradeNameText->text) stat = s;
        }
        const float before = stats().GetStatValue(stat);
        Click(card.gameObject().name());
        EXPECT_GT(stats().GetStatValue(stat), before)
            << card.upgradeNameText->text << " " << card.upgradeValueText->text;
        ExpectStatListsShow(stat);
    }
};

TEST_F(BonusInTheRun, ChestThenOneBonusPerLevelThenShopAndNextWave) {
    Click("PlayButton");
    Click("WeaponCard1");
    Click("StartButton");
    ASSERT_TRUE(Shown(ui().gamePanel));

    // A chest dropped where the player stands is picked up by its pickup circle.
    h.scene().Instantiate(DropsBuilder::ChestPrefab(), engine::ToVector3(Player::instance->GetCenter()));
    h.Step(3);
    ASSERT_EQ(transition().chestsCollected(), 1);
    EarnLevels(2);

    GameManager::instance->WaveCompletedCallback();  // what the wave timer does when it runs out
    ASSERT_TRUE(Shown(ui().waveTransitionPanel));
    EXPECT_FALSE(transition().upgradeContainersParent->activeSelf());
    const size_t carried = Player::instance->GetComponent<PlayerObjects>()->Objects().size();
    Click("TakeButton");
    EXPECT_EQ(Player::instance->GetComponent<PlayerObjects>()->Objects().size(), carried + 1);
    EXPECT_TRUE(transition().upgradeContainersParent->activeSelf());

    PickCard(0);
    EXPECT_TRUE(Shown(ui().waveTransitionPanel)) << "a second level was earned";
    PickCard(2);
    EXPECT_TRUE(Shown(ui().shopPanel));
    Click("NextWaveButton");
    EXPECT_TRUE(Shown(ui().gamePanel));
}

}  // namespace
