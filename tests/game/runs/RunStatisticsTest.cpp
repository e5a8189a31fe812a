// The run's figures, counted from the events the game raises: a table of what happens in a run
// and the figure it must give, each case on a fresh scene with the tracker, the wallet and
// the save store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/CurrencyManager.h"
#include "game/enemies/Enemy.h"
#include "game/persistence/Vostrel.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerLevel.h"
#include "game/runs/RunStatistics.h"
#include "game/runs/RunStatisticsTracker.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSelectionManager.h"

namespace {

// The sprite path is built from the name, so "Candy Cane" gets "Weapons/Candy Cane", the path the
// icon checks below expect.
WeaponDataSO MakeWeapon(const std::string& name) {
    WeaponDataSO::Authored authored;
    authored.Name = name;
    authored.Sprite = "Weapons/" + name;
    return WeaponDataSO(authored);
}

// One run's worth of objects. The pointers are null until the scene builder has run, and the scene
// owns what they point at, so they must not outlive the harness.
struct RunScene {
    engine::testing::SceneHarness h;
    RunStatisticsTracker* tracker = nullptr;
    Candy* candy = nullptr;
    Cash* cash = nullptr;
    const WeaponDataSO cane = MakeWeapon("Candy Cane");
    const WeaponDataSO blaster = MakeWeapon("Gum Blaster");

    RunScene() {
        // The builder captures this, so the fixture has to stay at one address for as long as the
        // scene can be built.
        h.engine().sceneManager().Register(1, "Run", [this](engine::Scene& scene) {
            scene.CreateGameObject("Vostrel").AddComponent<Vostrel>();
            // The wallet starts with 10 coins and no gems; the coins-spent case draws on those 10
            // before it earns more.
            scene.CreateGameObject("CurrencyManager").AddComponent<CurrencyManager>(10, 0);
            candy = &scene.CreateGameObject("Candy").AddComponent<Candy>();
            cash = &scene.CreateGameObject("Cash").AddComponent<Cash>();
            tracker = &scene.CreateGameObject("RunStatistics").AddComponent<RunStatisticsTracker>();
            tracker->keepHistory = false;
        });
        h.engine().sceneManager().LoadSceneImmediately(1);
        // One frame runs before a case raises its first event.
        h.Step(1);
    }
    // Calls the tracker directly, so a case can walk through game states in whatever order it
    // needs without a GameManager in the scene.
    void State(GameState state) { tracker->GameStateChangedCallback(state); }
    const RunStatistics& figures() const { return tracker->statistics(); }
};

// One row of the table: events acts on the scene, then figure reads one number back. Counts and
// seconds share the double type so that a single comparison serves them both.
struct EventCase {
    const char* what;
    std::function<void(RunScene&)> events;
    std::function<double(const RunStatistics&)> figure;
    double expected;
};

TEST(RunStatistics, EachEventCountsTowardItsFigure) {
    const std::vector<EventCase> cases = {
        {"defeats count per kind",
         [](RunScene&) {
             // The repeated kind makes 2, and the Zoomby in between must not be added to it.
             for (const char* kind : {"Gumdrop Grunt", "Zoomby", "Gumdrop Grunt"})
                 Enemy::onDefeated.Invoke(kind);
         },
         [](const RunStatistics& s) { return s.KillsOf("Gumdrop Grunt"); }, 2},
        {"every kind adds to the enemies defeated",
         [](RunScene&) {
             for (const char* kind : {"Gumdrop Grunt", "Zoomby", "Jelly Zip"}) Enemy::onDefeated.Invoke(kind);
         },
         [](const RunStatistics& s) { return s.enemiesDefeated(); }, 3},
        {"hits add up per weapon",
         [](RunScene& r) {
             // The cane's two hits give 7 + 5 = 12; the blaster's 3 belongs to another weapon and
             // stays out.
             Weapon::onEnemyHit.Invoke(r.cane, 7);
             Weapon::onEnemyHit.Invoke(r.blaster, 3);
             Weapon::onEnemyHit.Invoke(r.cane, 5);
         },
         [](const RunStatistics& s) { return s.DamageOf("Candy Cane"); }, 12},
        {"health lost to hits",
         [](RunScene&) {
             PlayerHealth::onDamageTaken.Invoke(4.5f);
             PlayerHealth::onDamageTaken.Invoke(2.f);
         },
         [](const RunStatistics& s) { return s.damageTaken(); }, 6.5},
        {"dodges",
         [](RunScene&) {
             for (int i = 0; i < 3; ++i) PlayerHealth::onAttackDodged.Invoke(engine::Vector2(1.f, 2.f));
         },
         [](const RunStatistics& s) { return s.attacksDodged(); }, 3},
        {"recovery over time",
         [](RunScene&) {
             // Recovery arrives in fractions, 4 x 0.25 = 1.0, so rounding each one to a whole
             // number would lose the total.
             for (int i = 0; i < 4; ++i) PlayerHealth::onHealthRecovered.Invoke(0.25f);
         },
         [](const RunStatistics& s) { return s.healthRecovered(); }, 1.0},
        {"life steal is counted apart from recovery",
         [](RunScene&) {
             // The answer is 2.5; a total of 3.5 would mean the recovered point had leaked into
             // the stolen health.
             PlayerHealth::onLifeStolen.Invoke(2.5f);
             PlayerHealth::onHealthRecovered.Invoke(1.f);
         },
         [](const RunStatistics& s) { return s.healthStolen(); }, 2.5},
        {"candy picked up",
         [](RunScene& r) {
             // The same candy is passed four times because the figure counts events, not distinct
             // objects.
             for (int i = 0; i < 4; ++i) Candy::onCollected.Invoke(*r.candy);
         },
         [](const RunStatistics& s) { return s.candyCollected(); }, 4},
        {"coins come with the candy",
         [](RunScene& r) {
             for (int i = 0; i < 4; ++i) Candy::onCollected.Invoke(*r.candy);
         },
         [](const RunStatistics& s) { return s.coinsCollected(); }, 4 * CurrencyManager::kCandyValue},
        {"gems picked up",
         [](RunScene& r) {
             Cash::onCollected.Invoke(*r.cash);
             Cash::onCollected.Invoke(*r.cash);
         },
         [](const RunStatistics& s) { return s.gemsCollected(); }, 2 * CurrencyManager::kCashValue},
        {"coins spent, from the coins the run started with too",
         [](RunScene&) {
             // Spending is 8 + 12 = 20. The first 8 comes out of the starting 10 before anything
             // is earned, and neither the 30 coins added nor the 5 premium may change the sum.
             CurrencyManager::instance->UseCurrency(8);
             CurrencyManager::instance->AddCurrency(30);
             CurrencyManager::instance->UseCurrency(12);
             CurrencyManager::instance->AddPremiumCurrency(5);
         },
         [](const RunStatistics& s) { return s.coinsSpent(); }, 20},
        {"the level as players see it",
         [](RunScene&) {
             // The event carries a level counted from zero, so the last value, 2, reads as level
             // 3.
             PlayerLevel::onLevelUp.Invoke(1);
             PlayerLevel::onLevelUp.Invoke(2);
         },
         [](const RunStatistics& s) { return s.levelReached(); }, 3},
        {"no level up leaves level 1", [](RunScene&) {},
         [](const RunStatistics& s) { return s.levelReached(); }, 1},
        {"time counts in waves only",
         [](RunScene& r) {
             // Two seconds in GAME count and three in SHOP do not, which leaves 2.0.
             r.State(GameState::GAME);
             r.h.StepSeconds(2.f);
             r.State(GameState::SHOP);
             r.h.StepSeconds(3.f);
         },
         [](const RunStatistics& s) { return s.secondsSurvived(); }, 2.0},
        {"a pause stops the clock",
         [](RunScene& r) {
             r.State(GameState::GAME);
             // The state stays GAME throughout; a time scale of zero alone must hold the clock, so
             // the first 3 seconds add nothing and the last one gives 1.0.
             engine::Time::SetTimeScale(0.f);
             r.h.StepSeconds(3.f);
             // The scale is global to the engine, so it goes back to 1 before the second that has
             // to count.
             engine::Time::SetTimeScale(1.f);
             r.h.StepSeconds(1.f);
         },
         [](const RunStatistics& s) { return s.secondsSurvived(); }, 1.0},
        {"a wave ends at its bonus picks or its shop, once",
         [](RunScene& r) {
             // Leaving GAME for WAVETRANSITION counts wave one; the repeated WAVETRANSITION and
             // the SHOP after it add nothing. GAME to SHOP counts wave two, and GAME to GAMEOVER
             // counts none, which makes 2.
             for (GameState state :
                  {GameState::GAME, GameState::WAVETRANSITION, GameState::WAVETRANSITION, GameState::SHOP,
                   GameState::GAME, GameState::SHOP, GameState::GAME, GameState::GAMEOVER})
                 r.State(state);
         },
         [](const RunStatistics& s) { return s.wavesSurvived(); }, 2},
        {"the last wave counts when the stage is complete",
         [](RunScene& r) {
             // GAME to SHOP is one wave and GAME to STAGECOMPLETE the second, although no shop
             // follows it.
             for (GameState state :
                  {GameState::GAME, GameState::SHOP, GameState::GAME, GameState::STAGECOMPLETE})
                 r.State(state);
         },
         [](const RunStatistics& s) { return s.wavesSurvived(); }, 2},
        {"a bullet that fells the player in the shop leaves the wave survived",
         [](RunScene& r) {
             // The wave was already counted on entering SHOP, and the later GAMEOVER must not take
             // it back.
             for (GameState state : {GameState::GAME, GameState::SHOP, GameState::GAMEOVER}) r.State(state);
         },
         [](const RunStatistics& s) { return s.wavesSurvived(); }, 1},
        {"nothing counts after the run is over",
         [](RunScene& r) {
             // No frame runs between GAME and GAMEOVER, so the clock is still at zero when the run
             // ends. Even a later return to GAME must not start it again.
             r.State(GameState::GAME);
             r.State(GameState::GAMEOVER);
             Enemy::onDefeated.Invoke("Zoomby");
             Candy::onCollected.Invoke(*r.candy);
             r.State(GameState::GAME);
             r.h.StepSeconds(1.f);
         },
         [](const RunStatistics& s) {
             // The three figures only go up from zero, so one sum of 0 shows that none of them
             // moved.
             return s.enemiesDefeated() + s.candyCollected() + s.secondsSurvived();
         },
         0},
        {"the starting weapon's level as players see it",
         [](RunScene& r) { WeaponSelectionManager::onStartingWeaponGiven.Invoke(r.blaster, 2); },
         [](const RunStatistics& s) { return s.startingWeaponLevel(); }, 3},
    };
    for (const EventCase& c : cases) {
        // The tracker accumulates, so each case gets its own scene and starts from zero.
        RunScene run;
        c.events(run);
        // The 0.02 tolerance absorbs frame and float rounding in the timed cases, yet is far too
        // small to hide a whole count that is off by one.
        EXPECT_NEAR(c.figure(run.figures()), c.expected, 0.02) << c.what;
    }
}

TEST(RunStatistics, KnowsTheCharacterAndTheStartingWeapon) {
    RunScene run;
    CharacterDataSO::Authored first;
    first.Name = "Gummy Knight";
    CharacterDataSO::Authored second;
    second.Name = "Lollipop Witch";
    // The character data is a temporary that is gone after this statement, so the figures must
    // hold their own copy of the name.
    CharacterSelectionManager::onCharacterSelected.Invoke(CharacterDataSO(first));
    CharacterSelectionManager::onCharacterSelected.Invoke(CharacterDataSO(second));
    WeaponSelectionManager::onStartingWeaponGiven.Invoke(run.cane, 0);
    EXPECT_EQ(run.figures().character(), "Lollipop Witch") << "the last one chosen plays";
    EXPECT_EQ(run.figures().startingWeapon(), "Candy Cane");
    EXPECT_EQ(run.figures().startingWeaponSprite(), "Weapons/Candy Cane");
}

// Works on the figures alone, with no scene or events.
TEST(RunStatistics, WeaponsAreListedMostDamageFirstWithTheirIcons) {
    RunStatistics s;
    const WeaponDataSO cane = MakeWeapon("Candy Cane");
    const WeaponDataSO blaster = MakeWeapon("Gum Blaster");
    const WeaponDataSO wand = MakeWeapon("Sugar Wand");
    s.EnemyHit(cane, 5);
    s.EnemyHit(blaster, 9);
    s.EnemyHit(wand, 5);
    // Breaks the tie at 5: the cane ends on 6, between the blaster's 9 and the wand's 5, so the
    // order has to come from totals, not from single hits or first use.
    s.EnemyHit(cane, 1);
    const auto sorted = s.WeaponsByDamage();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].name, "Gum Blaster");
    EXPECT_EQ(sorted[1].name, "Candy Cane");
    EXPECT_EQ(sorted[1].sprite, "Weapons/Candy Cane");
    EXPECT_EQ(sorted[2].name, "Sugar Wand");
}

// Seconds round to the nearest whole before they are split, so 59.6 becomes 60 and carries to
// 1:00. Hours appear once needed, 3723 = 3600 + 2 x 60 + 3, and a negative time reads as zero.
TEST(RunStatistics, TimeReadsAsMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.f, "0:00"}, {9.4f, "0:09"}, {59.6f, "1:00"}, {245.f, "4:05"}, {3723.f, "1:02:03"}, {-2.f, "0:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RunStatistics::FormatTime(seconds), text) << seconds;
}

}  // namespace
