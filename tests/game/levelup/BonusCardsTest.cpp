// The level-up bonus cards: what they offer, how it reads, and what a pick does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/content/ResourcesManager.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/player/PlayerLevel.h"
#include "game/player/PlayerStatsManager.h"
#include "tests/game/levelup/BonusScene.h"

namespace {

// How a card of each stat must read, and the range its amount comes from.
struct AmountRule {
    std::regex text;  // group 1 is the amount
    float min, max;
    bool whole;
};

const AmountRule& RuleFor(Stat stat) {
    static const AmountRule criticalPercent{std::regex(R"(\+(\d\.\d\d)x)"), 1.f, 2.f, false};
    static const AmountRule maxHealth{std::regex(R"(\+(\d+))"), 1.f, 4.f, true};
    static const AmountRule range{std::regex(R"(\+(\d+(?:\.\d+)?))"), 1.f, 5.f, false};
    static const AmountRule percent{std::regex(R"(\+(\d+)%)"), 1.f, 9.f, true};
    switch (stat) {
        case Stat::CriticalPercent: return criticalPercent;
        case Stat::MaxHealth: return maxHealth;
        case Stat::Range: return range;
        default: return percent;
    }
}

// The amount a card shows, checked against its stat's rule; NaN when the text breaks it.
float ShownAmount(const CardView& card) {
    std::smatch match;
    if (!std::regex_match(card.value, match, RuleFor(card.stat).text)) return NAN;
    return std::stof(match[1].str());
}

using BonusCards = BonusScene;

TEST_F(BonusCards, EveryDrawStaysInItsStatsRangeAndReadsAsItsKindSays) {
    level->DEBUG = true;                           // every call is one more transition
    std::map<Stat, std::pair<float, float>> seen;  // lowest and highest amount shown
    int moveSpeedCards = 0;
    for (int transition = 0; transition < 250; ++transition) {
        EndWave();
        ASSERT_EQ(LastState(), GameState::WAVETRANSITION);
        for (const CardView& card : Cards()) {
            const float amount = ShownAmount(card);
            ASSERT_FALSE(std::isnan(amount)) << ToString(card.stat) << " card reads \"" << card.value << "\"";
            const AmountRule& rule = RuleFor(card.stat);
            EXPECT_GE(amount, rule.min) << ToString(card.stat);
            EXPECT_LE(amount, rule.max) << ToString(card.stat);
            if (rule.whole) {
                EXPECT_EQ(amount, std::floor(amount)) << ToString(card.stat);
            }
            EXPECT_EQ(card.icon, ResourcesManager::GetStatIcon(card.stat));
            auto [it, first] = seen.try_emplace(card.stat, amount, amount);
            it->second = {std::min(it->second.first, amount), std::max(it->second.second, amount)};
            if (card.stat == Stat::MoveSpeed) {
                ++moveSpeedCards;
                EXPECT_TRUE(h.logs().Contains("Let's add " + card.value.substr(1, card.value.size() - 2) +
                                              " to the Move Speed"));
            }
        }
    }
    EXPECT_EQ(seen.size(), kAllStats.size()) << "every stat turns up on some card";
    EXPECT_EQ(h.logs().CountContaining("to the Move Speed"), moveSpeedCards);
    // Whole-number amounts reach both ends of their range.
    for (Stat stat : {Stat::MaxHealth, Stat::Attack, Stat::LifeSteal}) {
        EXPECT_EQ(seen[stat].first, RuleFor(stat).min) << ToString(stat);
        EXPECT_EQ(seen[stat].second, RuleFor(stat).max) << ToString(stat);
    }
}

TEST_F(BonusCards, RealAmountsShowTwoDecimalsForCriticalPercentAndShortestTextForRange) {
    level->DEBUG = true;
    const std::regex twoDecimals(R"(\+\d\.\d\dx)");
    int checked = 0;
    for (int transition = 0; transition < 100; ++transition) {
        EndWave();
        for (const CardView& card : Cards()) {
            if (card.stat == Stat::CriticalPercent) {
                EXPECT_TRUE(std::regex_match(card.value, twoDecimals)) << card.value;
                ++checked;
            } else if (card.stat == Stat::Range) {
                // No padding zeros and no fixed precision: the text reads back as the drawn float.
                EXPECT_NE(card.value.back(), '0') << card.value;
                EXPECT_EQ(card.value.find('x'), std::string::npos);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20);
}

bool ReadsBackAs(const std::string& text, float value) { return std::strtof(text.c_str(), nullptr) == value; }

std::string WithDecimals(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// No text with one decimal fewer reads back as the value: the two such texts closest to it
// are the only candidates.
bool NoShorterTextReadsBackAs(const std::string& text, float value) {
    const size_t point = text.find('.');
    if (point == std::string::npos) return true;
    const int fewer = static_cast<int>(text.size() - point - 2);
    const double unit = std::pow(10.0, -fewer);
    const double below = std::floor(static_cast<double>(value) / unit) * unit;
    return !ReadsBackAs(WithDecimals(below, fewer), value) &&
           !ReadsBackAs(WithDecimals(below + unit, fewer), value);
}

TEST_F(BonusCards, ARangeCardShowsTheShortestTextThatReadsBackAsTheAmountAdded) {
    level->DEBUG = true;  // every pick leads to one more transition
    EndWave();
    int checked = 0;
    for (int transition = 0; transition < 400 && checked < 25; ++transition) {
        const std::vector<CardView> cards = Cards();
        int index = 0;
        while (index < static_cast<int>(cards.size()) &&
               cards[static_cast<size_t>(index)].stat != Stat::Range)
            ++index;
        if (index == static_cast<int>(cards.size())) {
            TapCard(0);
            continue;
        }
        // Start the Range bonus from 0, so that after the tap it holds exactly the amount drawn.
        stats->AddPlayerStat(Stat::Range, -*stats->addends().Find(Stat::Range));
        const std::string text = cards[static_cast<size_t>(index)].value;
        TapCard(index);
        const float amount = *stats->addends().Find(Stat::Range);
        ASSERT_EQ(text.front(), '+') << text;
        const std::string number = text.substr(1);
        EXPECT_TRUE(ReadsBackAs(number, amount)) << text << " for " << WithDecimals(amount, 9);
        EXPECT_TRUE(NoShorterTextReadsBackAs(number, amount)) << text << " for " << WithDecimals(amount, 9);
        ++checked;
    }
    EXPECT_EQ(checked, 25);
}

// Each card position in turn: tapping it adds exactly its amount to its stat and nothing else.
TEST_F(BonusCards, APickAddsExactlyTheShownAmountToThatStatOnly) {
    for (int index = 0; index < static_cast<int>(manager->upgradeContainers.size()); ++index) {
        EarnLevels(1);
        EndWave();
        ASSERT_EQ(LastState(), GameState::WAVETRANSITION);
        const CardView card = Cards().at(static_cast<size_t>(index));
        const StatDictionary before = stats->addends();
        TapCard(index);

        for (Stat stat : kAllStats) {
            const float change = *stats->addends().Find(stat) - *before.Find(stat);
            if (stat != card.stat) {
                EXPECT_EQ(change, 0.f) << ToString(stat) << " after a " << ToString(card.stat) << " card";
            } else if (stat == Stat::CriticalPercent) {
                EXPECT_NEAR(change, ShownAmount(card), 0.005f) << card.value;  // shown rounded to 0.01
            } else {
                EXPECT_EQ(change, ShownAmount(card)) << card.value;
            }
        }
        EXPECT_EQ(LastState(), GameState::SHOP) << "the only level is used up";
    }
}

// What the player's level-up addends were when the game changed state.
class AddendsAtStateChange : public engine::Component, public IGameStateListener {
public:
    void GameStateChangedCallback(GameState) override { seen.push_back(stats->addends()); }
    const PlayerStatsManager* stats = nullptr;
    std::vector<StatDictionary> seen;
};

// The bonus is in the player's stats before the game moves on, both to the next transition
// (whose new cards replace the tapped card's listeners) and to the shop.
TEST_F(BonusCards, APickAppliesTheBonusBeforeTheGameMovesOn) {
    AddendsAtStateChange* watcher = nullptr;
    {
        engine::Scene::BuildScope build(h.scene());
        watcher = &h.scene().CreateGameObject("Watcher").AddComponent<AddendsAtStateChange>();
        watcher->stats = stats;
    }
    h.Step(1);
    EarnLevels(2);
    EndWave();
    struct Pick {
        int card;
        GameState next;
    };
    const Pick picks[] = {{0, GameState::WAVETRANSITION}, {1, GameState::SHOP}};
    for (const Pick& pick : picks) {
        const CardView card = Cards().at(static_cast<size_t>(pick.card));
        const StatDictionary before = stats->addends();
        watcher->seen.clear();
        TapCard(pick.card);
        ASSERT_EQ(LastState(), pick.next);
        ASSERT_EQ(watcher->seen.size(), 1u);
        EXPECT_EQ(watcher->seen[0], stats->addends()) << "the game moved on with the bonus taken";
        EXPECT_GT(*watcher->seen[0].Find(card.stat), *before.Find(card.stat)) << card.value;
    }
}

TEST_F(BonusCards, ThreeLevelsGiveThreeFreshlyDrawnTransitionsThenTheShop) {
    EarnLevels(3);
    recorder->states.clear();
    EndWave();
    int chosen = 0;
    engine::Connection counter = WaveTransitionManager::onBonusChosen.Connect([&] { ++chosen; });
    std::set<std::string> offers;
    float picked = 0.f;
    int picks = 0;
    while (LastState() == GameState::WAVETRANSITION && picks < 5) {
        std::string offer;
        for (const CardView& card : Cards()) offer += ToString(card.stat) + card.value + ";";
        offers.insert(offer);
        picked += ShownAmount(Cards().at(static_cast<size_t>(picks % 2)));
        TapCard(picks % 2);
        ++picks;
    }
    EXPECT_EQ(recorder->states, (std::vector<GameState>{GameState::WAVETRANSITION, GameState::WAVETRANSITION,
                                                        GameState::WAVETRANSITION, GameState::SHOP}));
    EXPECT_EQ(offers.size(), 3u) << "each transition draws its cards again";
    EXPECT_EQ(chosen, 3);
    // One bonus per tap: cards set up again do not keep the listeners of earlier offers.
    float added = 0.f;
    for (const auto& [stat, value] : stats->addends()) added += value;
    EXPECT_NEAR(added, picked, 0.015f);
    EXPECT_EQ(level->levelsEarnedThisWave(), 0);
}

TEST_F(BonusCards, WithoutChestsTheCardsShowAtOnceAndNoChestCard) {
    EarnLevels(1);
    EndWave();
    EXPECT_TRUE(CardsShown());
    EXPECT_EQ(ChestCard(), nullptr);
    for (const CardView& card : Cards()) EXPECT_FALSE(card.value.empty());
}

}  // namespace
