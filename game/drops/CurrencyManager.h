#pragma once
// The wallet: `Currency`, the run currency that the shop, rerolls and recycling use and
// that starts over with every run, and `PremiumCurrency`, which unlocks characters and is
// kept in the save store. Picked-up drops credit it (candy 5 coins, cash 1 premium); every
// change refreshes every amount text (inactive panels too), raises onUpdated and saves.
// Spending does not check the balance: callers enable their buttons with HasEnough...().
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/persistence/IWantToBeSaved.h"

class Candy;
class Cash;

class CurrencyManager : public engine::Component, public IWantToBeSaved {
public:
    static inline engine::Ref<CurrencyManager> instance;
    static constexpr const char* premiumCurrencyKey = "PremiumCurrency";
    // Premium currency given on the very first start (nothing stored yet).
    static constexpr int kStartingGift = 100;
    static constexpr int kCandyValue = 5;
    static constexpr int kCashValue = 1;

    // Raised after every change of either amount.
    static inline engine::Event<> onUpdated;

    // Authored: the start values of the two amounts.
    explicit CurrencyManager(int startCurrency = 0, int startPremiumCurrency = 0)
        : currency_(startCurrency), premiumCurrency_(startPremiumCurrency) {}

    int Currency() const { return currency_; }
    int PremiumCurrency() const { return premiumCurrency_; }

    void AddCurrency(int amount);
    void UseCurrency(int price);
    // An amount equal to the price is enough.
    bool HasEnoughCurrency(int price) const { return currency_ >= price; }
    // The amount is stored whatever `save` says.
    void AddPremiumCurrency(int amount, bool save = true);
    void UsePremiumCurrency(int price);
    bool HasEnoughPremiumCurrency(int price) const { return premiumCurrency_ >= price; }

    // Refreshes the texts, raises onUpdated and stores the premium amount.
    void UpdateVisuals();

    // Debug commands (nothing in the game calls them).
    void Add500Currency();
    void Add500PCurrency();

    // Adds the stored premium amount (or the starting gift) and stores the result.
    void Load() override;
    void Save() override;

    void Awake() override;
    void Start() override;

private:
    void CandyCollectedCallback(Candy& candy);
    void CashCollectedCallback(Cash& cash);
    void UpdateTexts();

    int currency_;
    int premiumCurrency_;
    engine::Connection candyConnection_;
    engine::Connection cashConnection_;
};
