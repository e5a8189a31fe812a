/*
 * Checks how PlayerStatsManager sums a character's own values, permanent bonuses and the
 * contributions of carried objects, and how it tells its dependents about changes. The fixture
 * puts the manager and one reader on an active player and a second reader on an inactive object.
 * The first step sends one broadcast, and each later change to the stats sends one more, so the
 * broadcast counts in the tests include that first one.
 */
#include <gtest/gtest.h>

#include "engine/testing/SceneHarness.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/IPlayerStatsDependency.h"

namespace {

using engine::testing::SceneHarness;

// Counts broadcasts and keeps what it last read, like a weapon recomputing from scratch.
class AttackReader : public engine::Component, public IPlayerStatsDependency {
public:
    void UpdateStats(PlayerStatsManager& manager) override {
        ++broadcasts;
        // Computed from the constant 10 and not from the previous attack, so repeated broadcasts
        // cannot stack. A stat of 18 gives 11.8 however often it is sent.
        attack = 10.f * (1.f + manager.GetStatValue(Stat::Attack) / 100.f);
    }
    int broadcasts = 0;
    float attack = 0.f;
};

// Stats other than these two keep their defaults, which the first test expects to read as 0.
CharacterDataSO MakeCharacter(float attack, float armor) {
    CharacterDataSO::Authored a;
    a.Name = "Test";
    a.attack = attack;
    a.armor = armor;
    return CharacterDataSO(a);
}

struct Stats : ::testing::Test {
    SceneHarness h;
    CharacterDataSO knight = MakeCharacter(10.f, -5.f);
    PlayerStatsManager* stats = nullptr;
    AttackReader* reader = nullptr;
    AttackReader* hidden = nullptr;

    void SetUp() override {
        engine::Scene::BuildScope build(h.scene());
        auto& player = h.scene().CreateGameObject("Player");
        stats = &player.AddComponent<PlayerStatsManager>();
        stats->playerData = &knight;
        reader = &player.AddComponent<AttackReader>();
        auto& inactive = h.scene().CreateGameObject("InactiveSlot");
        // This reader proves that the manager also finds dependents on objects that are switched
        // off.
        inactive.SetActive(false);
        hidden = &inactive.AddComponent<AttackReader>();
    }
};

TEST_F(Stats, FirstFrameBroadcastsCharacterValuesToActiveAndInactiveDependents) {
    h.Step(1);
    EXPECT_EQ(reader->broadcasts, 1);
    EXPECT_EQ(hidden->broadcasts, 1);
    for (Stat s : kAllStats) {
        const float expected = s == Stat::Attack ? 10.f : (s == Stat::Armor ? -5.f : 0.f);
        EXPECT_EQ(stats->GetStatValue(s), expected) << ToString(s);
    }
    // Both tables hold an entry for each of the 12 stats from the first frame, before a bonus or
    // object is added.
    EXPECT_EQ(stats->addends().size(), 12u);
    EXPECT_EQ(stats->objectAddends().size(), 12u);
}

TEST_F(Stats, BonusesAddUpAndBroadcastsNeverCompound) {
    h.Step(1);
    stats->AddPlayerStat(Stat::Attack, 5.f);
    stats->AddPlayerStat(Stat::Attack, 3.f);
    EXPECT_EQ(*stats->addends().Find(Stat::Attack), 8.f);
    EXPECT_EQ(reader->broadcasts, 3);
    // 10 from the character plus 5 and 3 of bonus make 18, hence a factor of 1.18. Compounding
    // over the three broadcasts would give more.
    EXPECT_FLOAT_EQ(reader->attack, 10.f * 1.18f);
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Attack), 18.f);
}

TEST_F(Stats, ObjectsAddAndRemoveTheirContributions) {
    h.Step(1);
    const StatDictionary candy{{Stat::Armor, 3.f}, {Stat::Luck, 2.5f}};
    stats->AddObject(candy);
    stats->AddObject(candy);  // two copies count twice
    // Armor is -5 + 3 + 3 = 1, and luck is 0 + 2.5 + 2.5 = 5.
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Armor), 1.f);
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Luck), 5.f);
    stats->RemoveObjectStats(candy);
    // One copy is taken off and the other still counts: -5 + 3 = -2.
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Armor), -2.f);
    stats->RemoveObjectStats(candy);
    // Removing the last copy brings the entry back to 0 but leaves it in the table, so Find still
    // returns something to dereference.
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::Armor), 0.f);
    // One broadcast from the first frame, two from adding and two from removing.
    EXPECT_EQ(reader->broadcasts, 5);
}

TEST_F(Stats, CharacterChangeKeepsBonusesAndObjects) {
    h.Step(1);
    stats->AddPlayerStat(Stat::Attack, 4.f);
    stats->AddObject({{Stat::Armor, 10.f}});
    const CharacterDataSO brute = MakeCharacter(-20.f, 30.f);
    // The manager takes the new character from this static event and keeps its address, as the
    // next check shows.
    CharacterSelectionManager::onCharacterSelected.Invoke(brute);
    EXPECT_EQ(stats->playerData, &brute);
    // Just the character's part is replaced: -20 + 4 = -16 for attack and 30 + 10 = 40 for armor.
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Attack), -16.f);
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Armor), 40.f);
    EXPECT_EQ(reader->broadcasts, 4);
}

}  // namespace

namespace {

TEST_F(Stats, BonusForAnUnknownStatIsLoggedAndStillBroadcasts) {
    h.Step(1);
    // The tables hold 12 stats, so the value 12 has no entry. The bonus is reported in the log and
    // dropped, yet dependents are still told: one broadcast from the first frame and one from
    // here.
    stats->AddPlayerStat(static_cast<Stat>(12), 1.f);
    EXPECT_EQ(h.logs().Count("The key 12 has not been found, this is not normal !!! Review your code !!!!"),
              1);
    EXPECT_EQ(reader->broadcasts, 2);
}

}  // namespace
