/*
 * Runs the content lists, stat icons and loaded assets against a small content folder that each
 * test builds as a ContentTree. A test first writes, edits or removes files in its tree, then
 * makes its first call to ResourcesManager or ContentLibrary, and that call reads the tree. The
 * order matters, since a list that has been read keeps its contents and later edits go unnoticed.
 * Tests that expect a message also start a LogCapture before the call that should log it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "tests/game/content/ContentTree.h"

using nlohmann::json;

namespace {

TEST(ResourcesManager, ListsAreLoadedOnceInFileNameOrderAndStayTheSame) {
    ContentTree tree;
    const auto& weapons = ResourcesManager::Weapons();
    // Stops the test here on a wrong count, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0]->Name(), "Pea Shooter");  // "P" sorts before "S"
    EXPECT_EQ(weapons[1]->Name(), "Stick");

    // A file added later is not seen: the library is read once.
    tree.Write("Data/Weapons/Another.json", tree.Read(ContentTree::stick));
    // Compares addresses, so a list rebuilt with equal contents would fail too; the size check
    // after it catches an entry appended in place.
    EXPECT_EQ(&ResourcesManager::Weapons(), &weapons);
    EXPECT_EQ(ResourcesManager::Weapons().size(), 2u);

    const auto& characters = ResourcesManager::Characters();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0]->Name(), "Hero");
    EXPECT_EQ(characters[0]->PurchasePrice(), 0);
    EXPECT_EQ(characters[1]->Name(), "Rogue");
}

TEST(ResourcesManager, LoadedAssetsCarryTheirAuthoredValues) {
    ContentTree tree;
    const WeaponDataSO& pea = *ResourcesManager::Weapons()[0];
    EXPECT_EQ(pea.Prefab().kind, WeaponKind::Range);
    EXPECT_EQ(pea.Prefab().bullet.sprite, "Bullets/Pea");
    EXPECT_EQ(pea.AttackSound(), "Swing");
    EXPECT_EQ(pea.AnimatorOverride(), "");
    EXPECT_EQ(WeaponStatsCalculator::GetPurchasePrice(pea, 1), 13);
    EXPECT_EQ(*WeaponStatsCalculator::GetStats(pea, 3).Find(Stat::Range), 6.f);

    const ObjectDataSO& gem = *ResourcesManager::Objects()[0];
    // Compares the whole dictionary, so an extra stat fails as surely as a wrong value.
    EXPECT_EQ(gem.BaseStats(), (StatDictionary{{Stat::Armor, 5.f}, {Stat::Luck, -2.f}}));
    EXPECT_EQ(gem.Rarity(), 3);
    EXPECT_EQ(*ResourcesManager::Characters()[0]->NonNeutralStats().Find(Stat::Armor), -10.f);

    EXPECT_EQ(ContentLibrary::Current().Stage().waves.size(), 2u);
    EXPECT_TRUE(ContentLibrary::Current().Stage().waves[1].segments[0].spawnOnce);
    // A name that is not found gives null, so this has to hold before the next line reads the
    // enemy's kind.
    ASSERT_NE(ContentLibrary::Current().FindEnemy("Zoomby"), nullptr);
    EXPECT_EQ(ContentLibrary::Current().FindEnemy("Zoomby")->kind, EnemyKind::Boss);
    EXPECT_EQ(ContentLibrary::Current().FindEnemy("Nobody"), nullptr);
    EXPECT_EQ(ContentLibrary::Current().Palette().LevelColors().size(), 4u);
    EXPECT_EQ(ContentLibrary::Current().Player().colliderRadius, 0.4f);
}

TEST(ResourcesManager, RandomPicksReachEveryAssetWhateverItsRarityOrPrice) {
    ContentTree tree;
    json cheap = tree.Read(ContentTree::gem);
    cheap["Name"] = "Pebble";
    cheap["Rarity"] = 0;
    cheap["Price"] = 1;
    cheap["RecyclePrice"] = 0;
    // Written before the first pick, because that pick loads the list. Gem has rarity 3 and Pebble
    // 0, so a pick weighted towards either end would be likely to show.
    tree.Write("Data/Objects/Pebble.json", cheap);
    // A fixed seed makes the 200 draws repeat from run to run, so the result cannot change by
    // chance.
    engine::Random::InitState(7);
    std::set<std::string> weapons, objects;
    for (int i = 0; i < 200; ++i) {
        weapons.insert(ResourcesManager::GetRandomWeapon()->Name());
        objects.insert(ResourcesManager::GetRandomObject()->Name());
    }
    // Equality of sets works both ways: each asset turned up at least once and nothing else did.
    EXPECT_EQ(weapons, (std::set<std::string>{"Pea Shooter", "Stick"}));
    EXPECT_EQ(objects, (std::set<std::string>{"Gem", "Pebble"}));
}

TEST(ResourcesManager, AnEmptyFolderCachesNothingToPick) {
    ContentTree tree;
    // Gem is the tree's only object, so removing it leaves an empty list. A random pick then gives
    // null, which callers have to test for.
    tree.Remove(ContentTree::gem);
    EXPECT_TRUE(ResourcesManager::Objects().empty());
    EXPECT_EQ(ResourcesManager::GetRandomObject(), nullptr);
}

TEST(ResourcesManager, StatIconsComeFromTheTableAndAMissingOneIsLogged) {
    ContentTree tree;
    engine::LogCapture logs;
    EXPECT_EQ(ResourcesManager::GetStatIcon(Stat::Luck), "Icons/Stats/Luck");
    EXPECT_EQ(ResourcesManager::GetStatIcon(Stat::LifeSteal), "Icons/Stats/LifeSteal");
    // Checked before the failing lookup, because the capture goes on collecting and would then
    // hold its error.
    EXPECT_EQ(logs.CountAtLevel(engine::LogLevel::Error), 0);
    // 12 has no entry in the table and no name, so the message carries the bare number. A stat
    // that has a name is logged by it, as the next test shows.
    EXPECT_EQ(ResourcesManager::GetStatIcon(static_cast<Stat>(12)), "");
    EXPECT_TRUE(logs.Contains("No icon found for stat : 12"));
}

TEST(ResourcesManager, AStatMissingFromTheIconTableIsLoggedByItsName) {
    struct Missing {
        Stat stat;
        const char* log;
    };
    const Missing cases[] = {
        {Stat::Luck, "No icon found for stat : Luck"},
        {Stat::HealthRecoverySpeed, "No icon found for stat : HealthRecoverySpeed"},
        {Stat::Attack, "No icon found for stat : Attack"},
    };
    for (const Missing& c : cases) {
        // A new tree for each case brings back the icon the last case removed and lets the edited
        // table be read afresh.
        ContentTree tree;
        json table = tree.Read(ContentTree::statIcons);
        json& icons = table["StatIcons"];
        for (auto it = icons.begin(); it != icons.end(); ++it) {
            if ((*it)["stat"] == ToString(c.stat)) {
                icons.erase(it);
                // Erasing invalidates the iterator, so the loop must end here rather than step on.
                break;
            }
        }
        tree.Write(ContentTree::statIcons, table);
        engine::LogCapture logs;
        EXPECT_EQ(ResourcesManager::GetStatIcon(c.stat), "") << c.log;
        ASSERT_EQ(logs.Count(c.log), 1) << c.log;
        for (const engine::LogLine& line : logs.lines()) {
            if (line.text == c.log) {
                EXPECT_EQ(line.level, engine::LogLevel::Error);
            }
        }
    }
}

TEST(ResourcesManager, ABrokenFileIsLoggedAndLeftOut) {
    ContentTree tree;
    json stick = tree.Read(ContentTree::stick);
    stick["attack"] = "lots";
    tree.Write(ContentTree::stick, stick);
    // Started before the first Weapons() call, since loading happens there and reports the bad
    // file once.
    engine::LogCapture logs;
    ASSERT_EQ(ResourcesManager::Weapons().size(), 1u);
    EXPECT_EQ(ResourcesManager::Weapons()[0]->Name(), "Pea Shooter");
    EXPECT_TRUE(logs.Contains(ContentTree::stick + ": attack: expected a number, got text"));
}

}  // namespace
