// Carried objects: their stats count while carried, recycling pays and takes them away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/ObjectDataSO.h"
#include "tests/game/levelup/BonusScene.h"

namespace {

// The icon path is derived from the name, so "Shell" gets "Objects/Shell". The stats are taken by
// value and moved into the authored data.
ObjectDataSO MakeObject(const std::string& name, int recyclePrice, std::vector<StatData> stats) {
    ObjectDataSO::Authored a;
    a.Name = name;
    a.Icon = "Objects/" + name;
    a.RecyclePrice = recyclePrice;
    a.statDatas = std::move(stats);
    return ObjectDataSO(a);
}

// These live at namespace scope because the carried list holds pointers to them and the tests
// compare addresses. Shell and Pepper share Armor with opposite signs, 4 and -1.5, so a sum that
// drops a sign or an object shows up.
const ObjectDataSO kShell = MakeObject("Shell", 7, {{Stat::Armor, 4.f}, {Stat::MaxHealth, 3.f}});
const ObjectDataSO kPepper = MakeObject("Pepper", 2, {{Stat::Attack, 6.5f}, {Stat::Armor, -1.5f}});
const ObjectDataSO kFeather = MakeObject("Feather", 1, {});

using Objects = BonusScene;

// What the carried list says each stat's object share must be.
float SumOver(const std::vector<const ObjectDataSO*>& carried, Stat stat) {
    float sum = 0.f;
    for (const ObjectDataSO* object : carried) {
        // Kept in a local because Find returns a pointer into the dictionary. A stat the object
        // lacks gives null and adds nothing.
        const StatDictionary contributions = object->BaseStats();
        if (const float* value = contributions.Find(stat)) sum += *value;
    }
    return sum;
}

// Stops at the first hit that brings health below the maximum. A hit that takes nothing off is
// tried again, up to 50 times, so the loop ends even if none lands; the caller then checks the
// result.
void Hurt(PlayerHealth& health) {
    for (int i = 0; i < 50 && health.health() >= health.maxHealth(); ++i) health.TakeDamage(3);
}

TEST_F(Objects, EveryAddAndRecycleKeepsTheStatSumsPaysAndRefillsHealth) {
    struct Step {
        bool add;
        const ObjectDataSO* object;
        size_t carriedAfter;
    };
    // Armor through these steps runs 4, 8, 6.5, 2.5, 2.5, 4, 0, 0. The order puts two copies of
    // Shell in the list, recycles one while the other stays, and ends with nothing carried.
    const Step steps[] = {
        {true, &kShell, 1},   {true, &kShell, 2},   {true, &kPepper, 3}, {false, &kShell, 2},
        {true, &kFeather, 3}, {false, &kPepper, 2}, {false, &kShell, 1}, {false, &kFeather, 0},
    };
    for (const Step& step : steps) {
        const std::string what = std::string(step.add ? "add " : "recycle ") + step.object->Name();
        // Health is lowered before every step; otherwise the refill check at the end of the step
        // would pass without any refill.
        Hurt(*health);
        ASSERT_LT(health->health(), health->maxHealth()) << what;
        const int currency = Currency();
        if (step.add) {
            objects->AddObject(*step.object);
        } else {
            objects->RecycleObject(*step.object);
        }
        EXPECT_EQ(objects->Objects().size(), step.carriedAfter) << what;
        EXPECT_EQ(Currency(), currency + (step.add ? 0 : step.object->RecyclePrice())) << what;
        for (Stat stat : kAllStats) {
            // Compared with a tolerance, since the game and SumOver may add the same floats in a
            // different order.
            EXPECT_NEAR(*stats->objectAddends().Find(stat), SumOver(objects->Objects(), stat), 1e-5f)
                << what << ", " << ToString(stat);
        }
        EXPECT_EQ(health->health(), health->maxHealth()) << what << " refills health";
    }
    // The number in the log is the object's count of stats, not the length of the list: Shell
    // twice and Pepper once have 2, Feather has 0.
    EXPECT_EQ(h.logs().Count("Adding object from playerObject : 2"), 3);
    EXPECT_EQ(h.logs().Count("Adding object from playerObject : 0"), 1);
}

TEST_F(Objects, RecyclingOneOfTwoCopiesLeavesTheOtherAndItsStats) {
    objects->AddObject(kShell);
    objects->AddObject(kPepper);
    objects->AddObject(kShell);
    objects->RecycleObject(kShell);
    // The list was Shell, Pepper, Shell, so the order left here shows that the first matching copy
    // is removed.
    EXPECT_EQ(objects->Objects(), (std::vector<const ObjectDataSO*>{&kPepper, &kShell}));
    // One Shell and one Pepper remain: 4 - 1.5 = 2.5.
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::Armor), 2.5f);
    EXPECT_FLOAT_EQ(stats->GetStatValue(Stat::Attack) - *stats->playerStats().Find(Stat::Attack), 6.5f);
}

TEST_F(Objects, AnObjectWithoutStatsIsCarriedButChangesNoStat) {
    const StatDictionary before = stats->objectAddends();
    objects->AddObject(kFeather);
    EXPECT_EQ(objects->Objects().size(), 1u);
    EXPECT_EQ(stats->objectAddends(), before);
}

TEST_F(Objects, RecyclingAnObjectThatIsNotCarriedStillPaysAndTakesItsStats) {
    // The inventory only offers carried objects; the recycling itself does not look.
    objects->AddObject(kPepper);
    const StatDictionary before = stats->objectAddends();
    const int currency = Currency();
    objects->RecycleObject(kShell);
    EXPECT_EQ(objects->Objects(), (std::vector<const ObjectDataSO*>{&kPepper}));
    EXPECT_EQ(Currency(), currency + kShell.RecyclePrice());
    // The stats are subtracted even though they were never added, so Armor goes from -1.5 to -5.5
    // and MaxHealth from 0 to -3.
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::Armor), *before.Find(Stat::Armor) - 4.f);
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::MaxHealth), *before.Find(Stat::MaxHealth) - 3.f);
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::Attack), *before.Find(Stat::Attack));
}

// Uses a bare harness with only the stats and the objects on the player. The starting list is set
// inside the build scope, so it is in place before the single frame that has to apply it.
TEST(PlayerObjectsStart, StartingObjectsAreListedAndCountFromTheFirstFrame) {
    engine::testing::SceneHarness h;
    PlayerStatsManager* stats = nullptr;
    PlayerObjects* objects = nullptr;
    {
        engine::Scene::BuildScope build(h.scene());
        auto& player = h.scene().CreateGameObject("Player");
        stats = &player.AddComponent<PlayerStatsManager>();
        objects = &player.AddComponent<PlayerObjects>();
        objects->startingObjects = {&kShell, &kPepper, &kShell};
    }
    h.Step(1);
    EXPECT_EQ(objects->Objects(), (std::vector<const ObjectDataSO*>{&kShell, &kPepper, &kShell}));
    // Duplicates count separately: 4 - 1.5 + 4 = 6.5 for Armor, and 3 + 3 = 6 for MaxHealth.
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::Armor), 6.5f);
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::MaxHealth), 6.f);
    EXPECT_FLOAT_EQ(*stats->objectAddends().Find(Stat::Attack), 6.5f);
}

}  // namespace
