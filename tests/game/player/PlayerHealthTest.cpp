/*
 * Runs a player's health in a small scene and checks damage, dodging, life steal, recovery, the
 * maximum and the display. HealthRig builds a character from a few stats, and the stat broadcast
 * of its first frame sets the maximum and fills the health, so the stats must be chosen before the
 * rig is made. Hits come in through Player::TakeDamage and life steal through the static
 * Enemy::onDamageTaken. The results are read from the health, the bar, the text and the static
 * events of PlayerHealth. The last two tests cover the player's centre and picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/flow/IGameStateListener.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/CharacterDataSO.h"

namespace {

using engine::testing::SceneHarness;

class GameoverCounter : public engine::Component, public IGameStateListener {
public:
    void GameStateChangedCallback(GameState gameState) override {
        // The comparison adds 1 for GAMEOVER and 0 for another state, so repeated requests are
        // counted one by one.
        gameovers += gameState == GameState::GAMEOVER;
    }
    int gameovers = 0;
};

// The five stats the health reads; the rest stay 0.
struct HealthStats {
    // The defaults let a test name only the stats it needs, as in {.armor = 500.f}; the names have
    // to come in the order declared here.
    float maxHealth = 0.f;
    float armor = 0.f;
    float dodge = 0.f;
    float lifeSteal = 0.f;
    float healthRecoverySpeed = 0.f;
};

CharacterDataSO Character(const HealthStats& s) {
    CharacterDataSO::Authored a;
    a.Name = "Tester";
    a.maxHealth = s.maxHealth;
    a.armor = s.armor;
    a.dodge = s.dodge;
    a.lifeSteal = s.lifeSteal;
    a.healthRecoverySpeed = s.healthRecoverySpeed;
    return CharacterDataSO(a);
}

// A player with its health, stats and the health bar and text, a game manager and a
// listener that counts GAMEOVER requests. The first frame broadcasts the stats.
struct HealthRig {
    SceneHarness h;
    CharacterDataSO character;
    Player* player = nullptr;
    PlayerHealth* health = nullptr;
    PlayerStatsManager* stats = nullptr;
    engine::Slider* bar = nullptr;
    engine::Text* text = nullptr;
    GameoverCounter* counter = nullptr;

    // The default base of 50 with a maxHealth stat of 0 gives the 50 points that the tests count
    // from unless they pass another base.
    explicit HealthRig(const HealthStats& s, int baseMaxHealth = 50) : character(Character(s)) {
        {
            engine::Scene::BuildScope build(h.scene());
            auto& scene = h.scene();
            scene.CreateGameObject("GameManager").AddComponent<GameManager>();
            counter = &scene.CreateGameObject("Counter").AddComponent<GameoverCounter>();
            auto& hud = scene.CreateGameObjectWith<engine::RectTransform>("HUD");
            bar = &scene.CreateGameObjectWith<engine::RectTransform>("HealthBar", &hud.transform())
                       .AddComponent<engine::Slider>();
            text = &scene.CreateGameObjectWith<engine::RectTransform>("HealthText", &hud.transform())
                        .AddComponent<engine::Text>();

            auto& object = scene.CreateGameObject("Player");
            // Away from the origin, so that the place reported for a dodge cannot be mistaken for
            // a default (0, 0).
            object.transform().SetPosition(engine::Vector3(3.f, -2.f, 0.f));
            stats = &object.AddComponent<PlayerStatsManager>();
            // Points at the rig's own member, so a copied or moved rig would leave the stats
            // reading the character of the old one.
            stats->playerData = &character;
            health = &object.AddComponent<PlayerHealth>();
            health->baseMaxHealth = baseMaxHealth;
            health->healthSlider = *bar;
            health->healthText = *text;
            player = &object.AddComponent<Player>();
        }
        h.Step(1);
    }
};

struct Hit {
    float armor;
    int damage;
    float healthLeft;
};

TEST(PlayerHealth, ArmorScalesTheDamage) {
    // Armor takes off armor / 1000 of the damage: 250 leaves 3 of 4 points, 500 leaves 5 of 10,
    // and -1000 doubles 10 to 20. From 1000 upward nothing is lost, and 2500 does not turn the hit
    // into healing.
    const Hit hits[] = {
        {0.f, 10, 40.f},    {500.f, 10, 45.f},   {1000.f, 10, 50.f},
        {2500.f, 10, 50.f}, {-1000.f, 10, 30.f}, {250.f, 4, 47.f},
    };
    for (const Hit& hit : hits) {
        HealthRig rig({.armor = hit.armor});
        rig.player->TakeDamage(hit.damage);
        EXPECT_FLOAT_EQ(rig.health->health(), hit.healthLeft)
            << "armor " << hit.armor << ", damage " << hit.damage;
        EXPECT_FLOAT_EQ(rig.bar->value(), hit.healthLeft / 50.f) << "armor " << hit.armor;
    }
}

// What the health tells of: the health a hit took (after armor, at most what was left), and
// the health that recovery and life steal gave back, each apart.
TEST(PlayerHealth, TheHealthEventsCarryWhatWasLostAndWhatCameBack) {
    HealthRig rig({.armor = 500.f, .lifeSteal = 10.f, .healthRecoverySpeed = 2.f});
    std::vector<float> lost;
    std::vector<float> recovered;
    std::vector<float> stolen;
    engine::Connection a = PlayerHealth::onDamageTaken.Connect([&](float h) { lost.push_back(h); });
    engine::Connection b = PlayerHealth::onHealthRecovered.Connect([&](float h) { recovered.push_back(h); });
    engine::Connection c = PlayerHealth::onLifeStolen.Connect([&](float h) { stolen.push_back(h); });

    Enemy::onDamageTaken.Invoke(20, engine::Vector2(1.f, 1.f), false);
    EXPECT_TRUE(stolen.empty()) << "nothing is stolen at full health";
    // Half of 10 is lost, leaving 45. Then 10 percent of 20 gives back 2 and one recovery step
    // 0.1, so the last hit, 500 after armor, finds 47.1 to take.
    rig.player->TakeDamage(10);
    Enemy::onDamageTaken.Invoke(20, engine::Vector2(1.f, 1.f), false);
    rig.h.Step(8, 1.f / 16.f);  // one recovery period of speed 2
    rig.player->TakeDamage(1000);

    ASSERT_EQ(lost.size(), 2u);
    EXPECT_FLOAT_EQ(lost[0], 5.f);
    EXPECT_FLOAT_EQ(lost[1], 47.1f) << "the killing hit takes only the health left";
    EXPECT_EQ(stolen, (std::vector<float>{2.f}));
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_FLOAT_EQ(recovered[0], 0.1f);
}

TEST(PlayerHealth, ExtremeNegativeArmorIsCappedAtTenThousandTimes) {
    // Without the cap this armor would multiply damage by 20,001; with it, a hit of 1 costs
    // 10,000. The base of a million keeps the player alive, so the loss can be measured.
    HealthRig rig({.armor = -20'000'000.f}, 1'000'000);
    rig.player->TakeDamage(1);
    EXPECT_FLOAT_EQ(rig.health->health(), 1'000'000.f - 10'000.f);
}

struct Dodging {
    float dodge;
    int minDodged;  // out of kHits
    int maxDodged;
};

TEST(PlayerHealth, DodgeAvoidsThatPercentOfHits) {
    constexpr int kHits = 400;
    // At 50 percent, 200 of 400 hits are expected with a standard deviation of 10, so 160 to 240
    // allows four deviations either way and a random run very rarely falls outside. The other
    // chances leave nothing to luck and are exact; -20 acts like 0.
    const Dodging cases[] = {{0.f, 0, 0}, {100.f, kHits, kHits}, {50.f, 160, 240}, {-20.f, 0, 0}};
    for (const Dodging& c : cases) {
        // 1000 armor: a hit that lands costs nothing, so every roll is made at full health.
        HealthRig rig({.armor = 1000.f, .dodge = c.dodge});
        std::vector<engine::Vector2> dodgedAt;
        const engine::Connection listen =
            PlayerHealth::onAttackDodged.Connect([&](engine::Vector2 at) { dodgedAt.push_back(at); });
        for (int i = 0; i < kHits; ++i) rig.player->TakeDamage(10);
        const int dodged = static_cast<int>(dodgedAt.size());
        EXPECT_GE(dodged, c.minDodged) << "dodge " << c.dodge;
        EXPECT_LE(dodged, c.maxDodged) << "dodge " << c.dodge;
        for (const engine::Vector2 at : dodgedAt) EXPECT_EQ(at, engine::Vector2(3.f, -2.f));
    }
}

TEST(PlayerHealth, ADodgedHitChangesNeitherHealthNorDisplay) {
    HealthRig rig({.dodge = 100.f});
    // A marker that any refresh of the text would overwrite.
    rig.text->text = "untouched";
    int dodged = 0;
    const engine::Connection listen =
        PlayerHealth::onAttackDodged.Connect([&](engine::Vector2) { ++dodged; });
    rig.player->TakeDamage(1000);
    EXPECT_EQ(dodged, 1);
    EXPECT_FLOAT_EQ(rig.health->health(), 50.f);
    EXPECT_EQ(rig.text->text, "untouched");
    EXPECT_EQ(rig.counter->gameovers, 0);
}

TEST(PlayerHealth, AFatalHitLeavesZeroAndRequestsGameoverOncePerHit) {
    HealthRig rig({});
    rig.player->TakeDamage(30);
    EXPECT_EQ(rig.counter->gameovers, 0);
    // Only 20 points are left after the first hit, yet the health stops at 0 instead of going to
    // -979.
    rig.player->TakeDamage(999);
    EXPECT_EQ(rig.health->health(), 0.f);
    EXPECT_EQ(rig.text->text, "0 / 50");
    EXPECT_EQ(rig.counter->gameovers, 1);
    // A bullet still flying after death: no change, and GAMEOVER is asked for again.
    rig.player->TakeDamage(5);
    EXPECT_EQ(rig.health->health(), 0.f);
    EXPECT_EQ(rig.counter->gameovers, 2);
}

struct Steal {
    float lifeSteal;
    int wound;
    int enemyDamage;
    float healthAfter;
};

TEST(PlayerHealth, LifeStealHealsAShareOfEveryEnemyDamageUpToTheMaximum) {
    // In the last case the wound leaves 30, and 50 percent of 8 gives back 4, making 34.
    const Steal cases[] = {
        {10.f, 5, 25, 47.5f},  // heals 2.5
        {10.f, 1, 25, 50.f},   // heals only the missing 1
        {10.f, 0, 25, 50.f},   // full health: nothing
        {0.f, 5, 25, 45.f},   {50.f, 20, 8, 34.f},
    };
    for (const Steal& c : cases) {
        HealthRig rig({.lifeSteal = c.lifeSteal});
        if (c.wound > 0) rig.player->TakeDamage(c.wound);
        Enemy::onDamageTaken.Invoke(c.enemyDamage, engine::Vector2(1.f, 1.f), false);
        EXPECT_FLOAT_EQ(rig.health->health(), c.healthAfter)
            << "steal " << c.lifeSteal << ", wound " << c.wound;
    }
}

TEST(PlayerHealth, RecoveryStepsOneTenthPerPeriodAndStopsAtTheMaximum) {
    // 1/16 s frames add up exactly: 8 frames are the 0.5 s period of speed 2.
    constexpr float kFrame = 1.f / 16.f;
    // 975 armor turns a 10-point hit into a 0.25 wound: 0.1 + 0.1 + 0.05 heal it.
    HealthRig rig({.armor = 975.f, .healthRecoverySpeed = 2.f});
    rig.player->TakeDamage(10);
    ASSERT_FLOAT_EQ(rig.health->health(), 49.75f);
    struct Step {
        int frames;
        float health;
    };
    // The frames are counted from the step before, so the health changes at frames 8, 16 and 24 in
    // total. The third recovery is cut from 0.1 to the 0.05 still missing, and 16 further frames
    // add nothing.
    const Step steps[] = {{7, 49.75f}, {1, 49.85f}, {8, 49.95f}, {7, 49.95f}, {1, 50.f}, {16, 50.f}};
    for (const Step& s : steps) {
        rig.h.Step(s.frames, kFrame);
        EXPECT_FLOAT_EQ(rig.health->health(), s.health) << "after " << s.frames << " more frames";
    }
    // The float comparison above would let a rounding error just over 50 through; this check does
    // not.
    EXPECT_LE(rig.health->health(), rig.health->maxHealth());
    // At full health the timer rests where it was.
    EXPECT_EQ(rig.health->healthRecoveryTimer(), 0.f);
}

TEST(PlayerHealth, TheRecoveryTimerPausesAtFullHealthAndWithTheGame) {
    constexpr float kFrame = 1.f / 16.f;
    HealthRig rig({.armor = 975.f, .healthRecoverySpeed = 2.f});
    rig.player->TakeDamage(10);
    rig.h.Step(4, kFrame);
    EXPECT_FLOAT_EQ(rig.health->healthRecoveryTimer(), 0.25f);
    // Forty frames of a running game would be 2.5 s, more than enough to heal the wound of 0.25.
    engine::Time::SetTimeScale(0.f);
    rig.h.Step(40, kFrame);
    // The scale is static and not part of the rig, so it is set back here.
    engine::Time::SetTimeScale(1.f);
    EXPECT_FLOAT_EQ(rig.health->health(), 49.75f) << "a paused game recovers nothing";
    EXPECT_FLOAT_EQ(rig.health->healthRecoveryTimer(), 0.25f);
}

TEST(PlayerHealth, ARecoveryStepDropsTheTimeBeyondItsPeriod) {
    // Speed 8: a step every 0.125 s. Frames of 0.09375 s overshoot it by 0.0625 s, which is
    // thrown away, so it takes two frames for every step.
    constexpr float kFrame = 0.09375f;
    // With 900 armor the hit costs 1 point, which leaves room for the four steps of 0.1 checked
    // below.
    HealthRig rig({.armor = 900.f, .healthRecoverySpeed = 8.f});
    rig.player->TakeDamage(10);
    ASSERT_FLOAT_EQ(rig.health->health(), 49.f);
    struct Step {
        int frames;
        float health;
        float timer;
    };
    // The third frame tells the rules apart: if the extra 0.0625 s were carried over, the timer
    // would reach 0.15625 s there and the health 49.2. Dropped, it leaves the timer at 0.09375 s
    // and the health at 49.1.
    const Step steps[] = {
        {1, 49.f, 0.09375f}, {1, 49.1f, 0.f}, {1, 49.1f, 0.09375f}, {1, 49.2f, 0.f}, {4, 49.4f, 0.f},
    };
    int frames = 0;
    for (const Step& s : steps) {
        rig.h.Step(s.frames, kFrame);
        frames += s.frames;
        // Adding 0.1 again and again gathers rounding errors in a float, so the health gets a
        // wider tolerance than the timer.
        EXPECT_NEAR(rig.health->health(), s.health, 1e-4f) << "after " << frames << " frames";
        EXPECT_FLOAT_EQ(rig.health->healthRecoveryTimer(), s.timer) << "after " << frames << " frames";
    }
}

TEST(PlayerHealth, AtFullHealthTheRecoveryTimerNeitherRunsNorResets) {
    // Speed 2: a step every 0.5 s, eight frames of 1/16 s.
    constexpr float kFrame = 1.f / 16.f;
    // Life steal of 100 percent turns 1 point of enemy damage into 1 point of healing, more than
    // the 0.25 missing, so the health fills up without a recovery step that would reset the timer.
    HealthRig rig({.armor = 975.f, .lifeSteal = 100.f, .healthRecoverySpeed = 2.f});
    rig.player->TakeDamage(10);  // a 0.25 wound
    rig.h.Step(4, kFrame);
    ASSERT_FLOAT_EQ(rig.health->healthRecoveryTimer(), 0.25f);
    Enemy::onDamageTaken.Invoke(1, engine::Vector2(0.f, 0.f), false);  // life steal heals it all
    ASSERT_FLOAT_EQ(rig.health->health(), 50.f);

    // Not a multiple of the eight-frame period, so a timer that ran on would show: 4 + 37 = 41
    // frames are five periods and one frame, which would leave 0.0625 instead of 0.25.
    rig.h.Step(37, kFrame);
    EXPECT_FLOAT_EQ(rig.health->healthRecoveryTimer(), 0.25f) << "full health: the timer rests";

    // The next wound resumes from there: half the period is left.
    rig.player->TakeDamage(10);
    // Three frames bring the timer to 0.4375 s, still short of 0.5; the fourth reaches it exactly.
    rig.h.Step(3, kFrame);
    EXPECT_FLOAT_EQ(rig.health->health(), 49.75f);
    rig.h.Step(1, kFrame);
    EXPECT_FLOAT_EQ(rig.health->health(), 49.85f);
    EXPECT_EQ(rig.health->healthRecoveryTimer(), 0.f);
}

TEST(PlayerHealth, NoRecoverySpeedStillStepsEveryTenThousandSeconds) {
    // A speed below zero counts as no speed. A period of 1 / -3 s would be negative and so reached
    // at once, yet the 600 frames, ten seconds in all, bring no step.
    HealthRig rig({.armor = 975.f, .healthRecoverySpeed = -3.f});
    rig.player->TakeDamage(10);
    rig.h.Step(600, 1.f / 60.f);
    EXPECT_FLOAT_EQ(rig.health->health(), 49.75f);
}

struct MaxHealthCase {
    int baseMaxHealth;
    float maxHealthStat;
    float expected;
};

TEST(PlayerHealth, MaximumHealthIsBasePlusTheWholePartOfTheStatAndAtLeastOne) {
    // The stat is cut toward zero, not rounded down: 2.7 adds 2, and -2.7 takes 2 from 10 and
    // leaves 8. A stat of -15 would give -5 and is raised to 1.
    const MaxHealthCase cases[] = {
        {10, 2.7f, 12.f}, {10, -15.f, 1.f}, {10, -2.7f, 8.f}, {10, 0.f, 10.f}, {0, 0.f, 1.f}, {20, 5.f, 25.f},
    };
    for (const MaxHealthCase& c : cases) {
        HealthRig rig({.maxHealth = c.maxHealthStat}, c.baseMaxHealth);
        EXPECT_EQ(rig.health->maxHealth(), c.expected) << c.baseMaxHealth << " + " << c.maxHealthStat;
        EXPECT_EQ(rig.health->health(), c.expected);
        // The bar is health over maximum, so a maximum of at least 1 also keeps a base and stat of
        // 0 from dividing by zero.
        EXPECT_FLOAT_EQ(rig.bar->value(), 1.f);
    }
}

TEST(PlayerHealth, EveryStatBroadcastRefillsHealth) {
    HealthRig rig({});
    rig.player->TakeDamage(30);
    // The health does not read Luck, but adding to it broadcasts the stats, and that alone refills
    // the health.
    rig.stats->AddPlayerStat(Stat::Luck, 1.f);
    EXPECT_FLOAT_EQ(rig.health->health(), 50.f);
    rig.player->TakeDamage(30);
    // The refill goes to the new maximum of 50 + 4, not to the old one.
    rig.stats->AddObject(StatDictionary{{Stat::MaxHealth, 4.f}});
    EXPECT_FLOAT_EQ(rig.health->health(), 54.f);
    EXPECT_EQ(rig.text->text, "54 / 54");
}

struct HealthText {
    float health;
    float maxHealth;
    const char* text;
};

TEST(PlayerHealth, TheTextShowsTheWholePartOfTheHealthOverTheMaximum) {
    // The health is cut, not rounded, so 0.99 shows as 0 and -0.5 as 0 without a minus sign. The
    // maximum keeps its fraction, as in 12.5.
    const HealthText cases[] = {
        {37.9f, 50.f, "37 / 50"},
        {0.f, 1.f, "0 / 1"},
        {0.99f, 25.f, "0 / 25"},
        {120.f, 120.f, "120 / 120"},
        {12.f, 12.5f, "12 / 12.5"},
        // Large maximums stay whole numbers, never exponent form.
        {37.9f, 100000.f, "37 / 100000"},
        {1e6f, 1e6f, "1000000 / 1000000"},
        {-0.5f, 1e7f, "0 / 10000000"},
        {2.5e8f, 1.25e9f, "250000000 / 1250000000"},
        {3.f, 1234567.5f, "3 / 1234567.5"},
    };
    for (const HealthText& c : cases) {
        EXPECT_EQ(PlayerHealth::FormatHealth(c.health, c.maxHealth), c.text)
            << c.health << " of " << c.maxHealth;
    }
}

TEST(PlayerHealth, TheLiveTextFollowsAHit) {
    // 758 armor: 10 damage costs 2.42, leaving 47.58.
    HealthRig rig({.armor = 758.f});
    EXPECT_EQ(rig.text->text, "50 / 50");
    rig.player->TakeDamage(10);
    // Rounding would show 48 for 47.58.
    EXPECT_EQ(rig.text->text, "47 / 50");
}

TEST(Player, CenterIsThePositionPlusTheBodyOffset) {
    HealthRig rig({});
    EXPECT_EQ(rig.player->GetCenter(), engine::Vector2(3.f, -2.f)) << "no collider: the position";
    auto& body = rig.player->gameObject().AddComponent<engine::CircleCollider2D>();
    body.SetOffset({0.25f, 0.5f});
    // With the collider set, the centre becomes (3 + 0.25, -2 + 0.5).
    rig.player->collider = body;
    EXPECT_EQ(rig.player->GetCenter(), engine::Vector2(3.25f, -1.5f));
}

TEST(Player, ThePictureFollowsEveryCharacterChosen) {
    HealthRig rig({});
    auto& renderer = rig.player->gameObject().AddComponent<engine::SpriteRenderer>();
    renderer.sprite = "Characters/Authored";
    rig.player->playerRenderer = renderer;
    // The first picture comes back at the end, so returning to an earlier character is covered
    // too.
    const char* const pictures[] = {"Characters/Gummy Knight", "Characters/Licorice Rogue",
                                    "Characters/Gummy Knight"};
    for (const char* picture : pictures) {
        CharacterDataSO::Authored a;
        a.Name = "Chosen";
        a.Sprite = picture;
        const CharacterDataSO chosen(a);
        CharacterSelectionManager::onCharacterSelected.Invoke(chosen);
        EXPECT_EQ(renderer.sprite, picture);
    }
}

}  // namespace
