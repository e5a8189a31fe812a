/*
 * Runs game starts against a chosen save file and checks the two balances, their labels, the
 * announcements and the stored text. A WalletScene puts the file on disk, loads a scene with a
 * wallet, two labels and a store, and runs one frame, so a test begins with the loaded amount
 * already applied. Changes then come from the static drop events or from direct calls on the
 * wallet. Only the premium amount reaches the file; the run currency starts over with the scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Text.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/CurrencyManager.h"
#include "game/drops/CurrencyText.h"
#include "game/drops/PremiumCurrencyText.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SavedValueCodec.h"
#include "game/persistence/Vostrel.h"
#include "tests/game/persistence/SaveFolder.h"

namespace {

constexpr int kSceneIndex = 1;

// The save file holding only the premium currency.
std::string FileWithPremium(int amount) {
    // Uses the game's own store and codec, so a test can compare the whole file; an extra key in
    // it would break the match.
    GameData store;
    store.Add("CurrencyManager_PremiumCurrency", SavedValueCodec::TypeTagOf(amount),
              SavedValueCodec::Encode(amount));
    return store.ToFileText();
}

// A game start: a save folder (with a file, if given), and a scene with the wallet, a store,
// a run-currency label on the screen and a premium label on a hidden panel.
struct WalletScene {
    engine::testing::SceneHarness h;
    // Has to come after the harness: members are initialised in order of declaration, and this one
    // asks the harness for its folder.
    SaveFolder folder{h.saveFolder()};
    int startCurrency;
    int startPremium;
    int updates = 0;
    // Connected before the scene loads, so announcements made during loading are counted too. The
    // listener holds this object's address, so a WalletScene must stay where it was made.
    engine::Connection updateConnection = CurrencyManager::onUpdated.Connect([this] { ++updates; });

    explicit WalletScene(int startCurrency_ = 0, int startPremium_ = 0, const std::string& saveFile = "")
        : startCurrency(startCurrency_), startPremium(startPremium_) {
        // The file must be there before the scene loads. Without one the wallet treats the start
        // as the first and adds its gift.
        if (!saveFile.empty()) folder.WriteSaveFile(saveFile);
        // Registered as a callback, so a reload runs Build again with the same authored amounts.
        h.engine().sceneManager().Register(kSceneIndex, "Main", [this](engine::Scene& s) { Build(s); });
        h.engine().sceneManager().LoadSceneImmediately(kSceneIndex);
        h.Step(1);
    }
    void Build(engine::Scene& scene) {
        auto& label = scene.CreateGameObject("CurrencyLabel");
        label.AddComponent<engine::Text>();
        label.AddComponent<CurrencyText>();
        auto& panel = scene.CreateGameObject("HiddenPanel");
        auto& premium = scene.CreateGameObject("PremiumLabel", &panel.transform());
        premium.AddComponent<engine::Text>();
        premium.AddComponent<PremiumCurrencyText>();
        panel.SetActive(false);
        scene.CreateGameObject("CurrencyManager").AddComponent<CurrencyManager>(startCurrency, startPremium);
        scene.CreateGameObject("Vostrel").AddComponent<Vostrel>();
    }
    // Looks up the instance at each call, so it also reaches the wallet that a reload puts in
    // place.
    CurrencyManager& wallet() const { return *CurrencyManager::instance; }
    std::string CurrencyLabel() {
        return h.scene().FindObjectOfType<CurrencyText>(true)->GetComponent<engine::Text>()->text;
    }
    std::string PremiumLabel() {
        // Passing true includes inactive objects, without which the label under the hidden panel
        // would not be found.
        return h.scene().FindObjectOfType<PremiumCurrencyText>(true)->GetComponent<engine::Text>()->text;
    }
};

TEST(Wallet, FirstStartAddsTheGiftToTheAuthoredValueAndStoresItAtOnce) {
    for (const int authored : {0, 7}) {
        WalletScene game(0, authored);
        EXPECT_EQ(game.wallet().PremiumCurrency(), authored + 100);
        EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(authored + 100))
            << "the whole file, byte for byte";
        EXPECT_EQ(game.PremiumLabel(), std::to_string(authored + 100)) << "hidden labels are updated too";
        EXPECT_EQ(game.CurrencyLabel(), "0");
    }
}

TEST(Wallet, ALaterStartAddsTheStoredAmount) {
    struct Case {
        int authored;
        int stored;
        int expected;
    };
    // Stored amounts are added to the authored one, 10 + 150 = 160. A stored 0 still counts as a
    // later start and brings no gift, and a negative amount is kept as it is.
    const Case cases[] = {{0, 150, 150}, {10, 150, 160}, {0, 0, 0}, {0, -20, -20}};
    for (const Case& c : cases) {
        WalletScene game(0, c.authored, FileWithPremium(c.stored));
        EXPECT_EQ(game.wallet().PremiumCurrency(), c.expected) << c.stored;
        EXPECT_EQ(game.PremiumLabel(), std::to_string(c.expected));
        EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(c.expected));
    }
}

TEST(Wallet, DropsCreditTheirOwnCurrencyAndEveryChangeIsAnnouncedAndStored) {
    WalletScene game(3, 0, FileWithPremium(40));
    const int updatesBefore = game.updates;
    Candy candy;
    Cash cash;
    // A candy is worth 5 run currency, 3 + 5 = 8, and a cash 1 premium, 40 + 1 = 41. The two
    // objects serve just as event arguments.
    Candy::onCollected.Invoke(candy);
    EXPECT_EQ(game.wallet().Currency(), 8);
    EXPECT_EQ(game.wallet().PremiumCurrency(), 40);
    Cash::onCollected.Invoke(cash);
    EXPECT_EQ(game.wallet().Currency(), 8);
    EXPECT_EQ(game.wallet().PremiumCurrency(), 41);
    EXPECT_EQ(game.updates - updatesBefore, 2);
    EXPECT_EQ(game.CurrencyLabel(), "8");
    EXPECT_EQ(game.PremiumLabel(), "41");
    EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(41));
}

TEST(Wallet, EveryChangeShowsTheTextsFirstThenAnnouncesThenStores) {
    // What a listener of onUpdated finds: the labels already new, the file still old.
    struct Change {
        const char* what;
        void (*apply)(CurrencyManager&);
        const char* currencyLabel;
        const char* premiumLabel;
        int storedAfter;
    };
    const Change changes[] = {
        {"add currency", [](CurrencyManager& w) { w.AddCurrency(4); }, "7", "20", 20},
        {"use currency", [](CurrencyManager& w) { w.UseCurrency(1); }, "2", "20", 20},
        {"add premium", [](CurrencyManager& w) { w.AddPremiumCurrency(5, true); }, "3", "25", 25},
        {"use premium", [](CurrencyManager& w) { w.UsePremiumCurrency(2); }, "3", "18", 18},
    };
    for (const Change& c : changes) {
        WalletScene game(3, 0, FileWithPremium(20));
        std::vector<std::string> seen;
        // Connected after the start, so only the change under test is recorded.
        const engine::Connection look = CurrencyManager::onUpdated.Connect([&] {
            seen.push_back(game.CurrencyLabel());
            seen.push_back(game.PremiumLabel());
            seen.push_back(game.folder.ReadSaveFile());
        });
        c.apply(game.wallet());
        // Exactly three strings also means a single announcement; a second would add three more.
        EXPECT_EQ(seen, (std::vector<std::string>{c.currencyLabel, c.premiumLabel, FileWithPremium(20)}))
            << c.what;
        EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(c.storedAfter)) << c.what;
    }
}

TEST(Wallet, AmountsStopAtTheTopOfTheRangeInsteadOfTurningNegative) {
    constexpr int kTop = std::numeric_limits<int>::max();
    WalletScene game(0, 0, FileWithPremium(kTop));
    Cash cash;
    // Adding 1 to the largest int would overflow, which C++ leaves undefined, so the wallet has to
    // hold the balance at the limit.
    Cash::onCollected.Invoke(cash);
    EXPECT_EQ(game.wallet().PremiumCurrency(), kTop);
    EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(kTop));
}

TEST(Wallet, SpendingAndChecking) {
    WalletScene game(0, 0, FileWithPremium(50));
    CurrencyManager& wallet = game.wallet();
    wallet.AddCurrency(30);
    struct Case {
        int price;
        bool enough;
    };
    // Prices sit just below, at and just above the balances: 29, 30, 31 against 30 and, with 20
    // more, 49, 50, 51 against 50. An exact match is enough.
    for (const Case c : {Case{29, true}, Case{30, true}, Case{31, false}}) {
        EXPECT_EQ(wallet.HasEnoughCurrency(c.price), c.enough) << c.price;
        EXPECT_EQ(wallet.HasEnoughPremiumCurrency(c.price + 20), c.enough) << c.price + 20;
    }
    wallet.UseCurrency(33);  // callers check first; the wallet does not
    EXPECT_EQ(wallet.Currency(), -3);
    EXPECT_EQ(game.CurrencyLabel(), "-3");
    wallet.UsePremiumCurrency(40);
    EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(10));
    wallet.AddPremiumCurrency(5, false);
    EXPECT_EQ(game.folder.ReadSaveFile(), FileWithPremium(15)) << "stored even when asked not to";
}

TEST(Wallet, AReloadKeepsThePremiumAmountAndStartsTheRunCurrencyOver) {
    WalletScene game(0, 0, FileWithPremium(60));
    game.wallet().AddCurrency(25);
    game.wallet().AddPremiumCurrency(4);
    ASSERT_TRUE(game.h.engine().sceneManager().ReloadActiveScene());
    game.h.Step(2);
    EXPECT_EQ(game.wallet().Currency(), 0);
    // The stored 64 is added to the authored 0; adding it to a balance that survived the reload
    // would give 128.
    EXPECT_EQ(game.wallet().PremiumCurrency(), 64) << "loaded once, not added twice";
    EXPECT_EQ(game.PremiumLabel(), "64");
    EXPECT_EQ(game.h.scene().FindObjectsOfType<CurrencyManager>().size(), 1u);
}

}  // namespace
