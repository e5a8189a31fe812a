#pragma once
// Shows the run currency (CurrencyManager::Currency) on the text of its object.
#include "game/widgets/AmountText.h"

class CurrencyText : public AmountText {};
