/*
 * Announces enemy deaths at chosen points and checks what falls, what collects it and how the
 * objects are reused or removed. A DropRig has already run its first frame when its constructor
 * returns, so the pools stand ready for the first death. Drops appear inside the event call, while
 * contacts and flights advance only as frames are stepped. Tests that need a candy seed the shared
 * random generator after building the rig, because the kind of drop depends on the order of draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/game/drops/DropRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kFarAway{10.f, 6.f};  // out of the pickup circle's reach
// From the circle's centre at the origin this is 1 unit, less than its radius of 1.5; from the
// body's centre at (0, 0.5) it is about 1.12, well beyond the body's 0.4.
constexpr Vector2 kInReach{1.f, 0.f};   // inside the pickup circle, off the body
constexpr float kFrame = 1.f / 60.f;

// The drop draws of `deaths` deaths from this seed: (currency draw, chest draw) each.
std::vector<std::pair<int, int>> DrawsFrom(uint64_t seed, int deaths) {
    // Leaves the shared generator advanced by two draws per death, so the caller must seed again
    // before the real deaths.
    engine::Random::InitState(seed);
    std::vector<std::pair<int, int>> draws;
    for (int i = 0; i < deaths; ++i) {
        const int currency = engine::Random::Range(0, 101);
        // The currency draw has a statement of its own because C++ does not fix the order in which
        // two arguments of one call are evaluated.
        draws.emplace_back(currency, engine::Random::Range(0, 101));
    }
    return draws;
}

TEST(DropOdds, EachDeathDropsOneCurrencyAndTheThresholdsIncludeTheirEdges) {
    struct Case {
        int cashDropChance;
        int chestDropChance;
    };
    const Case cases[] = {{0, 0}, {100, 100}, {0, 100}, {100, 0}, {20, 50}};
    // Ten times the 101 possible draws, so an outcome with one chance in 101 is expected about ten
    // times and the checks for chance 0 have something to find.
    constexpr int kDeaths = 1010;
    constexpr uint64_t kSeed = 77;
    for (const Case& c : cases) {
        DropRig rig(c.cashDropChance, c.chestDropChance);
        const auto draws = DrawsFrom(kSeed, kDeaths);
        int expectedCash = 0, expectedChests = 0;
        for (const auto& [currency, chest] : draws) {
            // Draws run from 0 to 100 and the edge counts: a chance of 20 accepts 0 to 20, which
            // is 21 of 101 values.
            expectedCash += currency <= c.cashDropChance;
            expectedChests += chest <= c.chestDropChance;
        }
        // Back to the start of the sequence just predicted. The prediction holds only if the
        // manager draws currency before chest for each death and nothing else draws in between.
        engine::Random::InitState(kSeed);
        for (int i = 0; i < kDeaths; ++i) rig.Death(kFarAway);

        const int cash = static_cast<int>(rig.CashOnTheFloor().size());
        const int candy = static_cast<int>(rig.CandiesOnTheFloor().size());
        const int chests = static_cast<int>(rig.ChestsOnTheFloor().size());
        SCOPED_TRACE(testing::Message() << "cash " << c.cashDropChance << ", chest " << c.chestDropChance);
        EXPECT_EQ(cash + candy, kDeaths) << "never both, never neither";
        EXPECT_EQ(cash, expectedCash);
        EXPECT_EQ(chests, expectedChests);
        if (c.cashDropChance == 100) {
            EXPECT_EQ(cash, kDeaths);
        }
        if (c.cashDropChance == 0) {
            EXPECT_GT(cash, 0) << "0 still drops cash once in 101";
        }
        if (c.chestDropChance == 100) {
            EXPECT_EQ(chests, kDeaths);
        }
        if (c.chestDropChance == 0) {
            EXPECT_GT(chests, 0);
        }
    }
}

TEST(DropOdds, ShareOfCashFollowsTheChance) {
    DropRig rig(20, 0);
    constexpr int kDeaths = 5050;
    for (int i = 0; i < kDeaths; ++i) rig.Death(kFarAway);
    const double share = static_cast<double>(rig.CashOnTheFloor().size()) / kDeaths;
    // The tolerance of 0.02 is 101 of 5050 drops, against an expected 1050 cash and a standard
    // deviation of about 29, so the test does without a fixed seed.
    EXPECT_NEAR(share, 21.0 / 101.0, 0.02);
}

TEST(Drops, LieWhereTheEnemyDiedUnderTheDropManager) {
    DropRig rig(0, 100);
    rig.Death({3.f, -2.f});
    std::vector<engine::Component*> dropped;
    for (auto* d : rig.CandiesOnTheFloor()) dropped.push_back(d);
    for (auto* d : rig.CashOnTheFloor()) dropped.push_back(d);
    for (auto* d : rig.ChestsOnTheFloor()) dropped.push_back(d);
    ASSERT_EQ(dropped.size(), 2u);
    for (engine::Component* d : dropped) {
        EXPECT_EQ(d->transform().position(), Vector3(3.f, -2.f, 0.f));
        EXPECT_EQ(d->transform().parent(), &rig.drops->transform());
    }
}

TEST(Drops, CandyFliesForOneSecondThenIsCollectedOnceAndPooled) {
    DropRig rig;
    engine::Random::InitState(3);  // a draw of 0 would make this drop cash
    rig.Death(kInReach);
    ASSERT_EQ(rig.CandiesOnTheFloor().size(), 1u);
    Candy* candy = rig.CandiesOnTheFloor().front();
    for (int frame = 0; frame < 10 && !candy->collected(); ++frame) rig.h.Step(1);
    ASSERT_TRUE(candy->collected()) << "touched by the pickup circle";
    const float touchedAt = engine::Time::time();

    rig.Play(0.5f);
    EXPECT_TRUE(rig.candies.empty());
    const Vector2 half = engine::ToVector2(candy->transform().position());
    const Vector2 centre = rig.player->GetCenter();
    // The player stands still, so the chase is a straight line and its middle is the mean of both
    // ends.
    EXPECT_NEAR(glm::distance(half, (kInReach + centre) / 2.f), 0.f, 0.05f) << "halfway after half the time";

    rig.Play(0.6f);
    ASSERT_EQ(rig.candies.size(), 1u);
    EXPECT_EQ(rig.candies.front(), candy);
    // The event is due one full second after the touch, or up to one frame later since time moves
    // in frames; 1e-4 absorbs float rounding.
    EXPECT_GE(rig.collectedAt.front() - touchedAt, 1.f - 1e-4f);
    EXPECT_LE(rig.collectedAt.front() - touchedAt, 1.f + kFrame + 1e-4f);
    EXPECT_NEAR(glm::distance(engine::ToVector2(candy->transform().position()), centre), 0.f, 0.05f);
    EXPECT_FALSE(candy->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(rig.drops->candyPool()->CountInactive(), 1);
    EXPECT_TRUE(rig.cashes.empty());

    rig.Play(2.f);
    EXPECT_EQ(rig.candies.size(), 1u) << "collected once";
}

TEST(Drops, ADropTouchedAgainWhileFlyingFliesOnce) {
    DropRig rig(100, 0);                 // cash this time
    rig.Death(rig.player->GetCenter());  // on the body and in the pickup circle: two contacts at once
    rig.h.Step(3);
    ASSERT_EQ(rig.CashOnTheFloor().size(), 1u);
    ASSERT_TRUE(rig.CashOnTheFloor().front()->collected());
    rig.pickup->SetEnabled(false);  // a new contact of the pickup circle mid-flight
    // The circle stays off for two frames so that the old contact ends and switching it on again
    // makes a new one.
    rig.h.Step(2);
    rig.pickup->SetEnabled(true);
    rig.Play(2.f);
    EXPECT_EQ(rig.cashes.size(), 1u);
    EXPECT_TRUE(rig.candies.empty());

    // A candy that no pool takes back keeps flying after its event: only the first touch counts.
    Candy& lone = rig.h.scene().Instantiate(DropsBuilder::CandyPrefab(), Vector3(kFarAway, 0.f));
    lone.Collect(*rig.player);
    rig.Play(0.5f);
    // Half a second into the flight; a second flight started here would bring a second event
    // within the two seconds that follow.
    lone.Collect(*rig.player);
    rig.Play(2.f);
    EXPECT_EQ(rig.candies.size(), 1u);
}

TEST(Drops, ADropHandedOutAgainCanBeCollectedAgain) {
    DropRig rig;
    engine::Random::InitState(3);
    rig.Death(kInReach);
    rig.Play(1.5f);
    ASSERT_EQ(rig.candies.size(), 1u);
    Candy* first = rig.candies.front();

    // The seeded sequence runs on: this death takes the third draw for its currency, and seed 3
    // has to give a candy there too.
    rig.Death(kFarAway);
    ASSERT_EQ(rig.CandiesOnTheFloor().size(), 1u);
    EXPECT_EQ(rig.CandiesOnTheFloor().front(), first) << "the pool hands out the idle candy";
    EXPECT_FALSE(first->collected());
    rig.Play(1.f);
    EXPECT_EQ(rig.candies.size(), 1u) << "out of reach it stays on the floor";

    // Puts the player at (9, 6), one unit from the candy and so within the circle's radius of 1.5.
    rig.player->transform().SetPosition(Vector3(kFarAway - Vector2(1.f, 0.f), 0.f));
    rig.Play(1.5f);
    ASSERT_EQ(rig.candies.size(), 2u);
    EXPECT_EQ(rig.candies.back(), first);
}

TEST(Drops, OnlyThePickupCircleCollects) {
    DropRig rig;
    rig.pickup->SetOffset({6.f, 0.f});  // the circle away from the body
    engine::Random::InitState(3);
    rig.Death(rig.player->GetCenter());
    rig.Play(2.f);
    EXPECT_TRUE(rig.candies.empty());
    ASSERT_EQ(rig.CandiesOnTheFloor().size(), 1u);
    EXPECT_FALSE(rig.CandiesOnTheFloor().front()->collected()) << "the body touching it does not count";
}

TEST(Drops, TouchingAChestRemovesItAtOnceAndCountsOneChest) {
    DropRig rig;
    // On the body and in the circle: both contacts arrive in the same step.
    rig.h.scene().Instantiate(DropsBuilder::ChestPrefab(), Vector3(rig.player->GetCenter(), 0.f),
                              &rig.drops->transform());
    ASSERT_EQ(rig.ChestsOnTheFloor().size(), 1u);
    rig.h.Step(2);
    EXPECT_EQ(rig.chests, 1);
    EXPECT_TRUE(rig.ChestsOnTheFloor().empty());
    // Passing true also finds inactive objects, so a chest merely switched off would fail here.
    EXPECT_TRUE(rig.h.scene().FindObjectsOfType<Chest>(true).empty()) << "its object is gone";
    EXPECT_TRUE(rig.candies.empty());
    EXPECT_TRUE(rig.cashes.empty());

    Chest& other = rig.h.scene().Instantiate(DropsBuilder::ChestPrefab(), Vector3(kFarAway, 0.f));
    other.Collect(*rig.player);
    // No frame runs between the two calls, so the chest itself has to refuse the second; the total
    // is one from the contact plus one from here.
    other.Collect(*rig.player);
    EXPECT_EQ(rig.chests, 2) << "a chest counts once";
}

TEST(Drops, TheFlightChasesAMovingPlayerAndHaltsInAPause) {
    DropRig rig;
    engine::Random::InitState(3);
    rig.Death(kInReach);
    rig.h.Step(2);
    Candy* candy = rig.CandiesOnTheFloor().front();
    ASSERT_TRUE(candy->collected());

    engine::Time::SetTimeScale(0.f);
    rig.Play(3.f);
    EXPECT_TRUE(rig.candies.empty()) << "paused";
    engine::Time::SetTimeScale(1.f);

    // Moved in mid-flight: the candy has to end at the new centre, not where the player stood at
    // the touch.
    rig.player->transform().SetPosition(Vector3(-4.f, 2.f, 0.f));
    rig.Play(1.f);
    ASSERT_EQ(rig.candies.size(), 1u);
    EXPECT_NEAR(glm::distance(engine::ToVector2(candy->transform().position()), rig.player->GetCenter()), 0.f,
                0.1f);
}

}  // namespace
