#include "game/drops/CurrencyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Scene.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/CurrencyText.h"
#include "game/drops/PremiumCurrencyText.h"
#include "game/persistence/Vostrel.h"
#include "game/utilities/Singleton.h"

namespace {
// Amounts stop at the ends of the whole-number range instead of wrapping round (a saved
// value near the top would otherwise turn negative and be stored that way).
int Add(int amount, int64_t delta) {
    const int64_t sum = static_cast<int64_t>(amount) + delta;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void CurrencyManager::Awake() {
    // A duplicate goes at the end of the frame and must not credit drops until then.
    if (!singleton::Claim(instance, *this)) return;
    candyConnection_ = Candy::onCollected.Connect([this](Candy& candy) { CandyCollectedCallback(candy); });
    cashConnection_ = Cash::onCollected.Connect([this](Cash& cash) { CashCollectedCallback(cash); });
}

void CurrencyManager::Start() { UpdateTexts(); }

void CurrencyManager::AddCurrency(int amount) {
    currency_ = Add(currency_, amount);
    UpdateVisuals();
}

void CurrencyManager::UseCurrency(int price) {
    currency_ = Add(currency_, -static_cast<int64_t>(price));
    UpdateVisuals();
}

void CurrencyManager::AddPremiumCurrency(int amount, bool /*save*/) {
    premiumCurrency_ = Add(premiumCurrency_, amount);
    UpdateVisuals();
}

void CurrencyManager::UsePremiumCurrency(int price) {
    premiumCurrency_ = Add(premiumCurrency_, -static_cast<int64_t>(price));
    UpdateVisuals();
}

void CurrencyManager::Add500Currency() { AddCurrency(500); }
void CurrencyManager::Add500PCurrency() { AddPremiumCurrency(500); }

void CurrencyManager::CandyCollectedCallback(Candy& /*candy*/) { AddCurrency(kCandyValue); }
void CurrencyManager::CashCollectedCallback(Cash& /*cash*/) { AddPremiumCurrency(kCashValue); }

void CurrencyManager::UpdateVisuals() {
    UpdateTexts();
    onUpdated.Invoke();
    Save();
}

void CurrencyManager::UpdateTexts() {
    // Inactive ones too, so a panel shows the right amount when it opens.
    const std::string currency = std::to_string(currency_);
    for (CurrencyText* text : scene().FindObjectsOfType<CurrencyText>(true)) text->UpdateText(currency);
    const std::string premium = std::to_string(premiumCurrency_);
    for (PremiumCurrencyText* text : scene().FindObjectsOfType<PremiumCurrencyText>(true))
        text->UpdateText(premium);
}

void CurrencyManager::Save() { Vostrel::Save(*this, premiumCurrencyKey, premiumCurrency_); }

void CurrencyManager::Load() {
    int stored = 0;
    premiumCurrency_ =
        Add(premiumCurrency_, Vostrel::TryLoad(*this, premiumCurrencyKey, stored) ? stored : kStartingGift);
    UpdateVisuals();
}
