#pragma once
// Shows the premium currency (CurrencyManager::PremiumCurrency) on the text of its object.
#include "game/widgets/AmountText.h"

class PremiumCurrencyText : public AmountText {};
