// A run in the real main scene: the chosen starting card becomes the weapon in the first
// slot, with the numbers the card showed and the chosen character's stats on top, and it
// fights the first wave on its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Mathf.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/content/ResourcesManager.h"
#include "game/enemies/Enemy.h"
#include "game/player/Player.h"
#include "game/scenes/MainScene.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSelectionContainer.h"
#include "game/widgets/StatContainer.h"
#include "tests/game/scenes/MainSceneStart.h"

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
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    void Click(const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }
    WeaponSelectionContainer* Card(int number) {
        for (auto* card : h.scene().FindObjectsOfType<WeaponSelectionContainer>()) {
            if (card->gameObject().name() == "WeaponCard" + std::to_string(number)) return card;
        }
        return nullptr;
    }
};

TEST_F(WeaponRun, TheChosenCardIsTheWeaponThatFightsTheFirstWave) {
    // The Lollipop Witch: +10 Attack, +10 Critical Chance, +15 Range.
    const CharacterDataSO* witch = nullptr;
    for (const CharacterDataSO* character : ResourcesManager::Characters()) {
        if (character->Name() == "Lollipop Witch") witch = character;
    }
    ASSERT_NE(witch, nullptr);
    CharacterSelectionManager::onCharacterSelected.Invoke(*witch);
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
    // From its first frame in the slot, with no stat broadcast since the character was chosen,
    // the weapon fights with the card's numbers and the witch's share on top.
    StatDictionary level = WeaponStatsCalculator::GetStats(*weapon.WeaponData(), weapon.Level());
    const auto withPercent = [](float levelValue, float percent) {
        return engine::Mathf::RoundToInt((percent / 100.f + 1.f) *
                                         static_cast<float>(engine::Mathf::RoundToInt(levelValue)));
    };
    EXPECT_EQ(weapon.damage(), withPercent(shownAttack, 10.f));
    EXPECT_EQ(weapon.criticalChance(), withPercent(level[Stat::CriticalChance], 10.f));
    const bool shoots = weapon.WeaponData()->Prefab().kind == WeaponKind::Range;
    EXPECT_FLOAT_EQ(weapon.range(), level[Stat::Range] + (shoots ? 1.5f : 0.f));

    h.StepSeconds(20.f);
    EXPECT_GT(enemyHits, 0) << "the weapon found, aimed at and hit enemies";
}

}  // namespace
