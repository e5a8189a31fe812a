// The character screen in the real main scene: what a first start unlocks and stores, what
// previewing a locked character does and does not do, buying one with gems, and stored
// lists that no longer fit the characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/characters/CharacterButton.h"
#include "game/characters/CharacterInfoPanel.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SavedValueCodec.h"
#include "game/scenes/MainScene.h"
#include "game/stats/CharacterDataSO.h"
#include "tests/game/persistence/SaveFileLayout.h"
#include "tests/game/persistence/SaveFolder.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;
using save_file_layout::EntryText;
using save_file_layout::FileText;

// The keys as they stand in the save file. The tests use them both to write files and to compare
// them, so they must match the managers' own keys exactly.
constexpr const char* kPremiumKey = "CurrencyManager_PremiumCurrency";
constexpr const char* kUnlockedKey = "CharacterSelectionManager_unlockedStatesKey";
constexpr const char* kLastKey = "CharacterSelectionManager_lastSelectedCharacterKey";

// A save file with these entries, in this order.
std::string SaveFileWith(const std::vector<std::pair<std::string, SavedValue>>& entries) {
    GameData store;
    for (const auto& [key, value] : entries) {
        store.Add(key, SavedValueCodec::TypeTagOf(value), SavedValueCodec::Encode(value));
    }
    return store.ToFileText();
}

// Counts from 0, whereas the buttons are numbered from 1: Character(1) belongs to
// CharacterButton2.
const CharacterDataSO& Character(int index) { return *ResourcesManager::Characters()[index]; }

// The main scene, started on a save file (none: a first start), with every character choice
// recorded.
struct CharacterScreen {
    // Declared first because the folder and the driver are built from it.
    SceneHarness h;
    SaveFolder folder{h.saveFolder()};
    UiDriver driver{h.engine()};
    std::vector<std::string> chosen;
    // Connected while the struct is built, before Start loads the scene, so the choice announced
    // at startup is recorded as well. It is declared after chosen, so the list exists before the
    // handler can write to it.
    engine::Connection choiceConnection = CharacterSelectionManager::onCharacterSelected.Connect(
        [this](const CharacterDataSO& character) { chosen.push_back(character.Name()); });

    void Start(const std::string& saveFile = "") {
        SCOPED_TRACE("starting the main scene");
        // The file has to be in place before the scene loads, since the stored values are read
        // during the start.
        if (!saveFile.empty()) folder.WriteSaveFile(saveFile);
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    void Click(const std::string& name) {
        // A failed ASSERT leaves only this helper. The test itself goes on, and its later checks
        // may fail as a consequence.
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }
    void OpenCharacters() { Click("CharactersButton"); }

    // Looked up on every call and not kept, so it still finds the right manager after a test has
    // reloaded the scene.
    CharacterSelectionManager& manager() { return *h.scene().FindObjectOfType<CharacterSelectionManager>(); }
    CharacterButton& button(int number) {
        return *manager().characterButtonsParent->GetChild(number - 1)->GetComponent<CharacterButton>();
    }
    engine::Button& buy() { return *manager().characterInfo->Button(); }
    int premium() { return CurrencyManager::instance->PremiumCurrency(); }
};

TEST(CharacterScreen, FirstStartUnlocksAndChoosesOnlyTheFirstCharacterAndStoresBothKeys) {
    CharacterScreen screen;
    screen.Start();
    const int count = static_cast<int>(ResourcesManager::Characters().size());
    // With a single character there would be no locked one, and the checks for locked buttons
    // would prove nothing.
    ASSERT_GE(count, 2);
    std::vector<bool> expected(count, false);
    expected[0] = true;
    EXPECT_EQ(screen.manager().UnlockedStates(), expected);
    EXPECT_EQ(screen.manager().LastSelectedCharacterIndex(), 0);
    EXPECT_EQ(screen.manager().SelectedCharacterIndex(), 0);
    // Exactly one entry: the startup announces the choice once.
    EXPECT_EQ(screen.chosen, std::vector<std::string>{Character(0).Name()});

    // One button per character in content order, named from 1; only the first one open.
    ASSERT_EQ(screen.manager().characterButtonsParent->childCount(), count);
    for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE(number);
        CharacterButton& b = screen.button(number);
        EXPECT_EQ(b.gameObject().name(), "CharacterButton" + std::to_string(number));
        EXPECT_EQ(b.characterImage->sprite, Character(number - 1).Sprite());
        EXPECT_EQ(b.lockObject->activeSelf(), number != 1);
        EXPECT_EQ(b.characterImage->color,
                  number == 1 ? CharacterButton::unlockedTint : CharacterButton::lockedTint);
    }
    EXPECT_FALSE(screen.buy().interactable) << "nothing to buy for an unlocked character";
    EXPECT_FALSE(screen.manager().characterInfo->priceContainer->activeSelf());
    EXPECT_EQ(screen.manager().centerCharacterImage->sprite, Character(0).Sprite());

    // In these raw strings \n, \t and \" are literal backslash sequences, because the file holds
    // each value as an escaped string. The first state is true and one false follows per further
    // character, so three characters give true, false, false.
    std::string list = R"("{\n\t\"myObject\": [\n\t\ttrue)";
    for (int i = 1; i < count; ++i) list += R"(,\n\t\tfalse)";
    list += R"(\n\t]\n}")";
    // The whole text is compared, so the order of the entries counts too: gems, unlocked states,
    // last choice.
    const std::string file =
        FileText(EntryText(kPremiumKey, save_file_layout::kIntTag, R"("{\n\t\"myObject\": 100\n}")", false) +
                 EntryText(kUnlockedKey, save_file_layout::kBoolListTag, list, false) +
                 EntryText(kLastKey, save_file_layout::kIntTag, R"("{\n\t\"myObject\": 0\n}")", true));
    EXPECT_EQ(screen.folder.ReadSaveFile(), file);
}

TEST(CharacterScreen, PreviewingALockedCharacterOnlyShowsItAndOffersBuyWhenTheGemsCoverIt) {
    const int price = Character(1).PurchasePrice();
    ASSERT_GT(price, 0);
    struct Case {
        int balance;
        bool buyEnabled;
    };
    // Both sides of the limit: a balance equal to the price is enough, one gem less is not.
    for (const Case c : {Case{price, true}, Case{price - 1, false}}) {
        SCOPED_TRACE(c.balance);
        CharacterScreen screen;
        // Only the gems are stored. The missing lists are filled in as on a first start, which
        // leaves character 0 open and character 1 locked.
        screen.Start(SaveFileWith({{kPremiumKey, c.balance}}));
        screen.OpenCharacters();
        // Read after the start, which may itself write to the file, so that any later difference
        // comes from the preview.
        const std::string before = screen.folder.ReadSaveFile();
        // Drops the choice announced at startup; what remains in the list was raised by the click.
        screen.chosen.clear();

        screen.Click("CharacterButton2");
        EXPECT_EQ(screen.buy().interactable, c.buyEnabled);
        // Two indices move apart here: the selected one follows the preview to 1, while the last
        // selected one stays at 0 until the character is unlocked.
        EXPECT_EQ(screen.manager().SelectedCharacterIndex(), 1);
        EXPECT_EQ(screen.manager().LastSelectedCharacterIndex(), 0)
            << "the run keeps the last unlocked choice";
        EXPECT_TRUE(screen.chosen.empty()) << "a preview raises nothing";
        EXPECT_EQ(screen.folder.ReadSaveFile(), before) << "a preview stores nothing";
        EXPECT_EQ(screen.manager().centerCharacterImage->sprite, Character(1).Sprite());
        EXPECT_EQ(screen.manager().characterInfo->nameText->text, Character(1).Name());
        EXPECT_TRUE(screen.manager().characterInfo->priceContainer->activeSelf());
        EXPECT_EQ(screen.manager().characterInfo->priceText->text, std::to_string(price));
        // One row per stat that differs from neutral; the others are left out of the panel.
        EXPECT_EQ(screen.manager().characterInfo->statsParent->childCount(),
                  static_cast<int>(Character(1).NonNeutralStats().size()));
    }
}

TEST(CharacterScreen, BuyingTakesThePriceOpensThePadlockAndChoosesAndStoresTheCharacter) {
    CharacterScreen screen;
    screen.Start();
    screen.OpenCharacters();
    const int before = screen.premium();
    const int price = Character(1).PurchasePrice();
    // The balance of a first start must cover the price, or the click on the buy button below
    // would have nothing to do.
    ASSERT_GE(before, price);
    // Buying acts on the previewed character, so the preview has to come first.
    screen.Click("CharacterButton2");
    screen.chosen.clear();
    screen.Click("BuyCharacterButton");

    EXPECT_EQ(screen.premium(), before - price);
    EXPECT_FALSE(screen.button(2).lockObject->activeSelf());
    EXPECT_EQ(screen.button(2).characterImage->color, CharacterButton::unlockedTint);
    EXPECT_TRUE(screen.manager().UnlockedStates()[1]);
    EXPECT_EQ(screen.manager().LastSelectedCharacterIndex(), 1);
    EXPECT_EQ(screen.chosen, std::vector<std::string>{Character(1).Name()});
    EXPECT_FALSE(screen.buy().interactable);
    EXPECT_FALSE(screen.manager().characterInfo->priceContainer->activeSelf());
    std::vector<bool> unlocked(ResourcesManager::Characters().size(), false);
    unlocked[0] = unlocked[1] = true;
    // SaveFileWith writes its entries in the given order, so this list must follow the order in
    // which the game stores them.
    EXPECT_EQ(screen.folder.ReadSaveFile(),
              SaveFileWith({{kPremiumKey, before - price}, {kUnlockedKey, unlocked}, {kLastKey, 1}}));

    // The next game (the scene built again from the file) starts with the bought character.
    screen.chosen.clear();
    // Builds the scene again in the same harness, so what the checks below find has come through
    // the save file. The connection made at the start is still in place and records the new
    // choice.
    ASSERT_TRUE(screen.h.engine().sceneManager().ReloadActiveScene());
    screen.h.Step(2);
    EXPECT_EQ(screen.chosen, std::vector<std::string>{Character(1).Name()});
    EXPECT_EQ(screen.premium(), before - price);
    EXPECT_FALSE(screen.button(2).lockObject->activeSelf());
}

TEST(CharacterScreen, StoredStatesThatNoLongerFitTheCharactersAreMadeToFit) {
    const int count = static_cast<int>(ResourcesManager::Characters().size());
    ASSERT_GE(count, 3);
    struct Case {
        const char* name;
        std::vector<bool> stored;
        int storedIndex;
        int expectedIndex;
        bool warned;
    };
    // Two entries more than there are characters, with 0 and 2 open. The choice of 2 needs at
    // least three characters, hence the assertion above.
    std::vector<bool> longer(count + 2, false);
    longer[0] = longer[2] = true;
    // With three characters, the stored {true, true} becomes {true, true, false} and choice 1
    // stays. Choice 6 lies outside the list, -1 is negative, and choice 1 in {true, false} is
    // locked; all three fall back to 0 with a warning.
    const Case cases[] = {
        {"a shorter list gets locked entries", {true, true}, 1, 1, false},
        {"a choice beyond the list", {true, true}, count + 3, 0, true},
        {"a negative choice", {true}, -1, 0, true},
        {"a choice of a locked character", {true, false}, 1, 0, true},
        {"a longer list is kept", longer, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterScreen screen;
        screen.Start(SaveFileWith({{kUnlockedKey, c.stored}, {kLastKey, c.storedIndex}}));
        // Short lists are only padded with locked entries. A longer list is expected back whole,
        // so states stored for characters that do not exist now are not lost.
        std::vector<bool> expected = c.stored;
        while (static_cast<int>(expected.size()) < count) expected.push_back(false);
        EXPECT_EQ(screen.manager().UnlockedStates(), expected);
        EXPECT_EQ(screen.manager().LastSelectedCharacterIndex(), c.expectedIndex);
        // The corrected index is the one announced, and only once: the invalid choice never
        // reaches the listeners.
        EXPECT_EQ(screen.chosen, std::vector<std::string>{Character(c.expectedIndex).Name()});
        for (int number = 1; number <= count; ++number) {
            EXPECT_EQ(screen.button(number).lockObject->activeSelf(), !expected[number - 1]) << number;
        }
        // Padding a list or keeping a longer one is silent; only a replaced choice is logged.
        EXPECT_EQ(screen.h.logs().CountContaining("is not an unlocked character") > 0, c.warned);
    }
}

}  // namespace
