/*
 * Keeps two balances, a normal and a premium one, and feeds them from collected candy and cash.
 * Each change goes through UpdateVisuals, which refreshes the texts, raises onUpdated and saves.
 * Save and Load handle the premium balance only.
 */
#include "game/managers/CurrencyManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/persistence/Vostrel.h"
#include "game/ui/CurrencyText.h"
#include "game/ui/PremiumCurrencyText.h"
#include "game/utilities/Singleton.h"

void CurrencyManager::Awake() {
    singleton::Claim(instance, *this);  // a duplicate goes at the end of the frame
    candyConnection_ =
        Candy::onCollected.Connect([this](Candy& candy) { CandyCollectedCallback(candy); });
    cashConnection_ =
        Cash::onCollected.Connect([this](Cash& cash) { CashCollectedCallback(cash); });
}

void CurrencyManager::Start() {
    // Writes the texts only: UpdateVisuals would also save, and before Load has run that could
    // overwrite the stored premium amount.
    UpdateTexts();
}

void CurrencyManager::AddCurrency(int amount) {
    currency_ += amount;
    UpdateVisuals();
}

// Callers have to make sure the balance covers the price: 30 less a price of 50 is kept as -20.
void CurrencyManager::UseCurrency(int price) {
    currency_ -= price;
    UpdateVisuals();
}

void CurrencyManager::AddPremiumCurrency(int amount, bool /*save*/) {
    premiumCurrency_ += amount;
    UpdateVisuals();
}

void CurrencyManager::UsePremiumCurrency(int price) {
    premiumCurrency_ -= price;
    UpdateVisuals();
}

void CurrencyManager::Add500Currency() {
    AddCurrency(500);
}
void CurrencyManager::Add500PCurrency() {
    AddPremiumCurrency(500);
}

void CurrencyManager::CandyCollectedCallback(Candy& /*candy*/) {
    AddCurrency(kCandyValue);
}
void CurrencyManager::CashCollectedCallback(Cash& /*cash*/) {
    AddPremiumCurrency(kCashValue);
}

void CurrencyManager::UpdateVisuals() {
    UpdateTexts();
    onUpdated.Invoke();
    Save();
}

void CurrencyManager::UpdateTexts() {
    // Inactive ones too, so a panel shows the right amount when it opens.
    const std::string currency = std::to_string(currency_);
    for (CurrencyText* text : scene().FindObjectsOfType<CurrencyText>(true))
        text->UpdateText(currency);
    const std::string premium = std::to_string(premiumCurrency_);
    for (PremiumCurrencyText* text : scene().FindObjectsOfType<PremiumCurrencyText>(true))
        text->UpdateText(premium);
}

void CurrencyManager::Save() {
    Vostrel::Save(*this, premiumCurrencyKey, premiumCurrency_);
}

void CurrencyManager::Load() {
    int stored = 0;
    // Adds to the balance instead of replacing it, so 3 collected before loading and 40 stored
    // give 43; a second call would add the stored amount again. Without a stored value the
    // starting gift is added, and UpdateVisuals saves it at once.
    premiumCurrency_ +=
        Vostrel::TryLoad(*this, premiumCurrencyKey, stored) ? stored : kStartingGift;
    UpdateVisuals();
}
