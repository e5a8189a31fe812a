// A run in the real main scene: the chosen starting card becomes the weapon in the first
// slot, with the numbers the card showed, and it fights the first wave on its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Mathf.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/stats/WeaponDataSO.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/scenes/MainScene.h"
#include "game/widgets/StatContainer.h"
#include "game/weapons/WeaponSelectionContainer.h"
#include "game/weapons/Weapon.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

struct WeaponRun : ::testing::Test {
    SceneHarness h{11};
    UiDriver driver{h.engine()};
    int enemyHits = 0;
    engine::Connection hitConnection =
        Enemy::onDamageTaken.Connect([this](int, engine::Vector2, bool) { ++enemyHits; });

    void SetUp() override {
        engine::Canvas::SetScreenSize(1280, 720);
        h.engine().sceneManager().Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(MainScene::kBuildIndex));
        h.Step(2);
    }
    void Click(const std::string& name) { ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name; }
    WeaponSelectionContainer* Card(int number) {
        for (auto* card : h.scene().FindObjectsOfType<WeaponSelectionContainer>()) {
            if (card->gameObject().name() == "WeaponCard" + std::to_string(number)) return card;
        }
        return nullptr;
    }
};

TEST_F(WeaponRun, TheChosenCardIsTheWeaponThatFightsTheFirstWave) {
    Click("PlayButton");
    h.Step(3);
    for (int number = 1; number <= 3; ++number) ASSERT_NE(Card(number), nullptr) << number;
    const WeaponSelectionContainer& chosen = *Card(2);
    const std::string label = chosen.nameText->text;
    const auto* attackRow = chosen.statContainersParent->GetChild(0)->GetComponent<StatContainer>();
    ASSERT_EQ(attackRow->statText->text, "Attack");
    const float shownAttack = std::stof(attackRow->statValueText->text);
    Click("WeaponCard2");
    Click("StartButton");

    const auto weapons = Player::instance->GetComponent<PlayerWeapons>()->GetWeapons();
    ASSERT_EQ(weapons.size(), 6u);
    ASSERT_NE(weapons[0], nullptr);
    for (size_t i = 1; i < weapons.size(); ++i) EXPECT_EQ(weapons[i], nullptr);
    const Weapon& weapon = *weapons[0];
    EXPECT_EQ(weapon.WeaponData()->Name() + " (lvl " + std::to_string(weapon.Level() + 1) + ")", label);
    // Until the next stat broadcast the weapon fights with its level stats: the card's.
    EXPECT_EQ(weapon.damage(), engine::Mathf::RoundToInt(shownAttack));

    h.StepSeconds(20.f);
    EXPECT_GT(enemyHits, 0) << "the weapon found, aimed at and hit enemies";
}

}  // namespace
