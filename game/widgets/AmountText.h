#pragma once
// A label that shows an amount of money. The wallet finds every label of its two kinds and
// gives each the amount; the label finds the text on its own object the first time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class AmountText : public engine::Component {
public:
    void UpdateText(const std::string& currencyString);

    void Start() override;

protected:
    AmountText() = default;

private:
    engine::Text* FindText();

    engine::Ref<engine::Text> text_;
};
