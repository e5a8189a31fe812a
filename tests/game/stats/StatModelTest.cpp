/*
 * Checks the stat data model: stat names, the ordered StatDictionary, and the base stats that
 * character, weapon and object assets build from their authored fields. The asset tests fill an
 * Authored struct, construct the asset from it and compare the dictionary it returns. Order
 * matters throughout, because entries are also read by position.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/Enums.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/StatDictionary.h"
#include "game/stats/WeaponDataSO.h"

namespace {

struct StatNameCase {
    Stat stat;
    const char* displayName;
};

// The display name puts a space before each inner capital, so HealthRecoverySpeed becomes three
// words.
TEST(Enums, FormatStatNameSplitsEveryStatIntoWords) {
    const StatNameCase cases[] = {
        {Stat::Attack, "Attack"},
        {Stat::AttackSpeed, "Attack Speed"},
        {Stat::CriticalChance, "Critical Chance"},
        {Stat::CriticalPercent, "Critical Percent"},
        {Stat::MoveSpeed, "Move Speed"},
        {Stat::MaxHealth, "Max Health"},
        {Stat::Range, "Range"},
        {Stat::HealthRecoverySpeed, "Health Recovery Speed"},
        {Stat::Armor, "Armor"},
        {Stat::Luck, "Luck"},
        {Stat::Dodge, "Dodge"},
        {Stat::LifeSteal, "Life Steal"},
    };
    for (const StatNameCase& c : cases) {
        EXPECT_EQ(Enums::FormatStatName(c.stat), c.displayName) << ToString(c.stat);
    }
}

// The twelve stats have values 0 to 11, so 12 is the first value past the end.
TEST(Enums, FormatStatNameOfAValueOutsideTheTwelveIsItsNumber) {
    EXPECT_EQ(Enums::FormatStatName(static_cast<Stat>(12)), "12");
    EXPECT_EQ(Enums::FormatStatName(static_cast<Stat>(-3)), "-3");
}

// Parsing takes the exact enumeration name. A different case or the spaced display name gives an
// empty result.
TEST(Stat, EveryEnumerationNameParsesBackToItsStat) {
    for (const Stat stat : kAllStats) EXPECT_EQ(ParseStat(ToString(stat)), stat);
    EXPECT_FALSE(ParseStat("attack").has_value());
    EXPECT_FALSE(ParseStat("Attack Speed").has_value());
}

// Luck keeps the first place when Set changes it from 1 to 7, and the rejected Add leaves Attack
// at 2.
TEST(StatDictionary, KeepsInsertionOrderAndOverwritesInPlace) {
    StatDictionary d;
    d.Add(Stat::Luck, 1.f);
    d.Add(Stat::Attack, 2.f);
    // A missing stat is inserted at zero by operator[], so this yields 0 + 3 = 3 and puts Armor
    // last.
    d[Stat::Armor] += 3.f;
    d.Set(Stat::Luck, 7.f);
    EXPECT_FALSE(d.Add(Stat::Attack, 9.f));  // a second entry is rejected
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d.at(0), std::make_pair(Stat::Luck, 7.f));
    EXPECT_EQ(d.at(1), std::make_pair(Stat::Attack, 2.f));
    EXPECT_EQ(d.at(2), std::make_pair(Stat::Armor, 3.f));
}

// Leaves every stat field at its default, which the next test expects to be zero.
CharacterDataSO::Authored NeutralCharacter() {
    CharacterDataSO::Authored a;
    a.Name = "Plain";
    a.Sprite = "Characters/Plain";
    return a;
}

TEST(CharacterDataSO, AllZeroCharacterHasTwelveZeroBaseStatsAndNoNonNeutralOnes) {
    const CharacterDataSO character(NeutralCharacter());
    const StatDictionary base = character.BaseStats();
    ASSERT_EQ(base.size(), kAllStats.size());
    for (size_t i = 0; i < kAllStats.size(); ++i) {
        EXPECT_EQ(base.at(i).first, kAllStats[i]);
        EXPECT_EQ(base.at(i).second, 0.f);
    }
    EXPECT_TRUE(character.NonNeutralStats().empty());
}

// Each field gets its position plus one, so two swapped fields would show: Attack is 1,
// HealthRecoverySpeed at position 7 is 8, and LifeSteal at position 11 is 12.
TEST(CharacterDataSO, EachFieldFeedsItsOwnStatAndNegativesAreNonNeutral) {
    CharacterDataSO::Authored a = NeutralCharacter();
    for (size_t i = 0; i < kAllStats.size(); ++i) {
        // FieldOf returns a pointer to the member that holds the stat, which lets the loop write
        // fields without naming them.
        a.*CharacterDataSO::FieldOf(kAllStats[i]) = static_cast<float>(i) + 1.f;
    }
    // Set after the loop, which would overwrite them. A negative value counts as non-neutral, zero
    // does not.
    a.armor = -10.f;
    a.luck = 0.f;
    const CharacterDataSO character(a);
    const StatDictionary base = character.BaseStats();
    EXPECT_EQ(*base.Find(Stat::Attack), 1.f);
    EXPECT_EQ(*base.Find(Stat::HealthRecoverySpeed), 8.f);
    EXPECT_EQ(*base.Find(Stat::LifeSteal), 12.f);

    const StatDictionary nonNeutral = character.NonNeutralStats();
    EXPECT_EQ(nonNeutral.size(), 11u);  // all but Luck
    EXPECT_FALSE(nonNeutral.ContainsKey(Stat::Luck));
    EXPECT_EQ(*nonNeutral.Find(Stat::Armor), -10.f);
    EXPECT_EQ(nonNeutral.at(8).first, Stat::Armor);  // enumeration order, Luck skipped
    EXPECT_EQ(nonNeutral.at(9).first, Stat::Dodge);
}

// Takes just the five stats a weapon has and leaves the other fields at their defaults.
WeaponDataSO::Authored WeaponAsset(float attack, float attackSpeed, float cc, float cp, float range) {
    WeaponDataSO::Authored a;
    a.Name = "Stick";
    a.attack = attack;
    a.attackSpeed = attackSpeed;
    a.criticalChance = cc;
    a.criticalPercent = cp;
    a.range = range;
    return a;
}

TEST(WeaponDataSO, BaseStatsAreTheFiveWeaponStatsInOrder) {
    // Five different values, so a field read into the wrong stat cannot go unnoticed.
    const WeaponDataSO weapon(WeaponAsset(10, 2, 5, 1.5f, 3));
    const StatDictionary expected{{Stat::Attack, 10.f},
                                  {Stat::AttackSpeed, 2.f},
                                  {Stat::CriticalChance, 5.f},
                                  {Stat::CriticalPercent, 1.5f},
                                  {Stat::Range, 3.f}};
    EXPECT_EQ(weapon.BaseStats(), expected);
}

// A stat that weapons lack is answered with zero plus one error, so callers get a usable number.
// Three such reads give three messages, and the equal count at error level shows that nothing else
// was logged there.
TEST(WeaponDataSO, GetStatValueOfAPlayerOnlyStatLogsAndAnswersZero) {
    engine::LogCapture logs;
    const WeaponDataSO weapon(WeaponAsset(10, 2, 5, 1.5f, 3));
    EXPECT_EQ(weapon.GetStatValue(Stat::CriticalPercent), 1.5f);
    EXPECT_EQ(logs.Count("Stat not Found... This is not normal..."), 0);
    for (const Stat stat : {Stat::MoveSpeed, Stat::MaxHealth, Stat::LifeSteal}) {
        EXPECT_EQ(weapon.GetStatValue(stat), 0.f);
    }
    EXPECT_EQ(logs.Count("Stat not Found... This is not normal..."), 3);
    EXPECT_EQ(logs.CountAtLevel(engine::LogLevel::Error), 3);
}

TEST(ObjectDataSO, BaseStatsFollowTheListAndEachReadIsAFreshCopy) {
    ObjectDataSO::Authored a;
    a.statDatas = {{Stat::Dodge, 4.f}, {Stat::Attack, -2.f}};
    const ObjectDataSO object(a);
    StatDictionary first = object.BaseStats();
    // Changes one value and adds a stat in the first copy; the second read must show neither.
    first[Stat::Dodge] = 100.f;
    first[Stat::Luck] = 1.f;
    const StatDictionary second = object.BaseStats();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(second, (StatDictionary{{Stat::Dodge, 4.f}, {Stat::Attack, -2.f}}));
}

// Armor stays 4 and the later 9 is dropped, in line with StatDictionary::Add, which rejects a
// second entry.
TEST(ObjectDataSO, AStatListedTwiceKeepsItsFirstValue) {
    ObjectDataSO::Authored a;
    a.statDatas = {{Stat::Armor, 4.f}, {Stat::Armor, 9.f}};
    EXPECT_EQ(ObjectDataSO(a).BaseStats(), (StatDictionary{{Stat::Armor, 4.f}}));
}

}  // namespace
