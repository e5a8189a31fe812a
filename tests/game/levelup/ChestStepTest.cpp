// Chests collected in a wave are opened one by one at the next transition, before the cards.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelup/ChestObjectContainer.h"
#include "game/levelup/WaveTransitionManager.h"
#include "game/player/PlayerLevel.h"
#include "game/player/PlayerObjects.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/ObjectDataSO.h"
#include "game/widgets/StatContainer.h"
#include "tests/game/levelup/BonusScene.h"

namespace {

using ChestStep = BonusScene;

// Each line must appear exactly once, which shows that the total goes up by one per event and is
// logged each time.
TEST_F(ChestStep, EachCollectedChestIsCountedAndLogged) {
    EXPECT_FALSE(manager->HasCollectedChest());
    CollectChests(3);
    EXPECT_EQ(manager->chestsCollected(), 3);
    EXPECT_TRUE(manager->HasCollectedChest());
    for (const char* line : {"We now have 1 chests", "We now have 2 chests", "We now have 3 chests"}) {
        EXPECT_EQ(h.logs().Count(line), 1) << line;
    }
}

TEST_F(ChestStep, TheChestCardShowsTheDrawnObject) {
    CollectChests(1);
    // Without a level the wave would end in the shop and no chest card would appear.
    EarnLevels(1);
    EndWave();
    ASSERT_EQ(LastState(), GameState::WAVETRANSITION);
    EXPECT_FALSE(CardsShown());
    const ChestObjectContainer* card = ChestCard();
    ASSERT_NE(card, nullptr);
    const ObjectDataSO* object = ShownObject();
    // ShownObject finds the object through the card's name text, so this also checks the name; the
    // lines below compare the rest of the card with that object.
    ASSERT_NE(object, nullptr) << "the card names one of the game's objects: " << card->nameText->text;

    EXPECT_EQ(card->icon->sprite, object->Icon());
    EXPECT_EQ(card->recyclePriceText->text, std::to_string(object->RecyclePrice()));
    const engine::Color rarity = ColorHolder::GetColor(object->Rarity());
    EXPECT_EQ(card->nameText->color, rarity);
    for (const auto& image : card->levelDependentImages) EXPECT_EQ(image->color, rarity);
    EXPECT_EQ(card->outline->color, ColorHolder::GetOutlineColor(object->Rarity()));
    // One uncoloured row per stat the object brings.
    const StatDictionary objectStats = object->BaseStats();
    // Checked with ASSERT because the loop below fetches one child per stat and would run past the
    // rows if there were fewer.
    ASSERT_EQ(card->statContainersParent->childCount(), static_cast<int>(objectStats.size()));
    for (int i = 0; i < static_cast<int>(objectStats.size()); ++i) {
        // Row i is compared with entry i, so the order of the rows matters as well as their
        // values.
        const auto* row = card->statContainersParent->GetChild(i)->GetComponent<StatContainer>();
        EXPECT_EQ(row->statValueText->text,
                  StatContainer::FormatValue(objectStats.at(static_cast<size_t>(i)).second));
    }
}

enum class Choice { Take, Recycle };

// Two chests, handled with the given choices in turn; then the bonus cards come.
class ChestChoices : public BonusScene, public ::testing::WithParamInterface<std::vector<Choice>> {};

// Each round reads the shown object and the player's state, clicks one button, and checks what
// changed. The next round then expects a new chest card, so the click itself must bring up the
// following chest.
TEST_P(ChestChoices, EachChoiceDoesItsPartAndTheCardsFollowTheLastChest) {
    const std::vector<Choice>& choices = GetParam();
    CollectChests(static_cast<int>(choices.size()));
    EarnLevels(1);
    EndWave();
    for (Choice choice : choices) {
        ASSERT_EQ(LastState(), GameState::WAVETRANSITION);
        ASSERT_FALSE(CardsShown()) << "a chest hides the bonus cards";
        // Read before the click, because afterwards the card is either replaced by the next
        // chest's or gone.
        const ObjectDataSO* object = ShownObject();
        ASSERT_NE(object, nullptr);
        const size_t carried = objects->Objects().size();
        const int currency = Currency();
        // A copy, not a reference, so it keeps the sums from before the click for the comparisons
        // below.
        const StatDictionary objectAddends = stats->objectAddends();
        int recycled = 0;
        // Locals are destroyed in reverse order, so the connection goes before the counter its
        // lambda refers to.
        engine::Connection counter =
            WaveTransitionManager::onChestObjectRecycled.Connect([&] { ++recycled; });
        engine::Button* button =
            choice == Choice::Take ? ChestCard()->TakeButton() : ChestCard()->RecycleButton();
        driver.Click(*button->GetComponent<engine::RectTransform>());
        EXPECT_EQ(recycled, choice == Choice::Recycle ? 1 : 0);

        if (choice == Choice::Take) {
            // Fatal on purpose: back() on the next line needs a list that is not empty.
            ASSERT_EQ(objects->Objects().size(), carried + 1);
            EXPECT_EQ(objects->Objects().back(), object);
            EXPECT_EQ(Currency(), currency);
            // Only the stats the object brings are compared; each must have grown by exactly the
            // object's value.
            for (const auto& [stat, value] : object->BaseStats()) {
                EXPECT_FLOAT_EQ(*stats->objectAddends().Find(stat), *objectAddends.Find(stat) + value);
            }
        } else {
            EXPECT_EQ(objects->Objects().size(), carried);
            EXPECT_EQ(Currency(), currency + object->RecyclePrice());
            // A recycled chest object was never carried, so it pays its price without touching the
            // stat sums.
            EXPECT_EQ(stats->objectAddends(), objectAddends);
        }
    }
    EXPECT_EQ(manager->chestsCollected(), 0);
    EXPECT_TRUE(CardsShown());
    EXPECT_EQ(manager->chestContainerParent->childCount(), 0) << "the last chest card is gone";
    EXPECT_EQ(recorder->states, (std::vector<GameState>{GameState::MENU, GameState::WAVETRANSITION}))
        << "opening chests changes no state and uses up no level";
    // One level was earned, so a single card uses it up and the next state is the shop. Had a
    // chest used the level, the cards would not be waiting here.
    TapCard(0);
    EXPECT_EQ(LastState(), GameState::SHOP);
}

// Covers each choice alone, then mixed runs of two and three chests, so that both Take and Recycle
// are followed by another chest at least once.
INSTANTIATE_TEST_SUITE_P(Sequences, ChestChoices,
                         ::testing::Values(std::vector<Choice>{Choice::Take},
                                           std::vector<Choice>{Choice::Recycle},
                                           std::vector<Choice>{Choice::Take, Choice::Recycle},
                                           std::vector<Choice>{Choice::Recycle, Choice::Take, Choice::Take}));

// The first wave earns no level, so the transition is skipped and the count stays at 1. The second
// wave collects no chest of its own, so the card that appears must come from the first.
TEST_F(ChestStep, ChestsOfAWaveWithoutALevelWaitForTheNextTransition) {
    CollectChests(1);
    EndWave();
    EXPECT_EQ(LastState(), GameState::SHOP);
    EXPECT_EQ(manager->chestsCollected(), 1);
    EarnLevels(1);
    EndWave();
    // The count is already 0 while the card is still on screen: a chest leaves the count when it
    // is shown, not when the player chooses.
    EXPECT_EQ(manager->chestsCollected(), 0);
    EXPECT_NE(ChestCard(), nullptr);
}

}  // namespace
