// The content that ships with the game: valid as a whole, and shaped the way the game's
// design needs it (a free first character, both weapon kinds, every rarity, bosses in the
// middle and at the end, waves that keep getting denser).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/platform/Resources.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ContentValidator.h"
#include "game/content/ResourcesManager.h"
#include "tests/game/content/ContentTree.h"

namespace {

// Points the resource root at the shipped content for one test and drops the loaded library on
// both sides of it, so no test works on lists read from another root.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(ContentTree::ShippedContent());
        ContentLibrary::Reset();
    }
    void TearDown() override {
        ContentLibrary::Reset();
        engine::Resources::ResetRoot();
    }
};

TEST_F(ShippedContent, PassesValidation) {
    const ContentReport report = ContentValidator::Validate();
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the problems themselves.
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    // Holds exact counts, so adding or removing a shipped asset means updating this text.
    EXPECT_EQ(report.summary,
              "Content OK: 4 characters, 8 weapons, 16 objects, 12 stat icons, 7 enemies, 20 waves");
}

TEST_F(ShippedContent, TheFirstCharacterIsFreeAndTheOthersCostPremiumCurrency) {
    const auto& characters = ResourcesManager::Characters();
    ASSERT_GE(characters.size(), 4u);
    EXPECT_EQ(characters[0]->PurchasePrice(), 0);
    std::set<std::string> profiles;
    for (size_t i = 1; i < characters.size(); ++i) EXPECT_GT(characters[i]->PurchasePrice(), 0);
    for (const CharacterDataSO* c : characters) {
        // Joins the names of the stats a character changes, as in "Armor;Luck;". Values are left
        // out, so two characters that change the same stats by different amounts count as alike.
        std::string profile;
        bool hasNegative = false;
        for (const auto& [stat, value] : c->NonNeutralStats()) {
            profile += ToString(stat) + ";";
            hasNegative = hasNegative || value < 0.f;
        }
        profiles.insert(profile);
        // The free first character is exempt; each of the others needs at least one stat below
        // zero.
        if (c != characters[0]) {
            EXPECT_TRUE(hasNegative) << c->Name() << " pays for its strengths";
        }
    }
    // Equal profiles collapse into one set entry, so any duplicate makes the set smaller than the
    // list.
    EXPECT_EQ(profiles.size(), characters.size()) << "every character plays differently";
}

TEST_F(ShippedContent, HalfTheWeaponsAreMeleeAndEveryRarityHasObjects) {
    const auto& weapons = ResourcesManager::Weapons();
    const auto melee = std::count_if(weapons.begin(), weapons.end(), [](const WeaponDataSO* w) {
        return w->Prefab().kind == WeaponKind::Melee;
    });
    // Doubling the melee count, rather than halving the total, also rejects an odd number of
    // weapons: 9 can never match, while 8 needs exactly 4.
    EXPECT_EQ(static_cast<size_t>(melee) * 2, weapons.size());
    std::set<int> rarities;
    for (const ObjectDataSO* o : ResourcesManager::Objects()) rarities.insert(o->Rarity());
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(ContentLibrary::Current().Palette().LevelColors().size(), 4u);
    EXPECT_EQ(ContentLibrary::Current().Palette().LevelOutlineColors().size(), 4u);
}

// About how many enemies a wave spawns: a stream spawns window × frequency, a single one 1.
float ExpectedSpawns(const WaveData& wave, float waveDuration) {
    float count = 0.f;
    for (const WaveSegmentData& s : wave.segments) {
        // Start and end are percentages of the wave. From 25 to 75 in a 60 second wave is a window
        // of 30 seconds, and a frequency of 0.5 then adds 15 spawns.
        const float window = (s.tStartEnd.y - s.tStartEnd.x) / 100.f * waveDuration;
        count += s.spawnOnce ? 1.f : window * s.spawnFrequency;
    }
    return count;
}

TEST_F(ShippedContent, TwentyWavesGrowDenserWithZoombyInTheMiddleAndAtTheEnd) {
    const StageData& stage = ContentLibrary::Current().Stage();
    ASSERT_EQ(stage.waves.size(), 20u);
    std::vector<int> bossWaves;
    // Starting from zero means the first wave must spawn something too.
    float previous = 0.f;
    for (size_t i = 0; i < stage.waves.size(); ++i) {
        const WaveData& wave = stage.waves[i];
        const bool hasBoss =
            std::any_of(wave.segments.begin(), wave.segments.end(), [](const WaveSegmentData& s) {
                // FindEnemy gives null for an unknown name, so this relies on each segment naming
                // a shipped enemy.
                return ContentLibrary::Current().FindEnemy(s.prefab)->kind == EnemyKind::Boss;
            });
        // Waves are counted from 1 here, so index 9 is recorded as wave 10.
        if (hasBoss) bossWaves.push_back(static_cast<int>(i) + 1);
        const float spawns = ExpectedSpawns(wave, stage.waveDuration);
        // Strictly greater, so a wave equal to the one before fails, and boss waves get no
        // exception.
        EXPECT_GT(spawns, previous) << "wave " << i + 1;
        previous = spawns;
    }
    EXPECT_EQ(bossWaves, (std::vector<int>{10, 20}));
}

}  // namespace
