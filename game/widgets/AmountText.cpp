#include "game/widgets/AmountText.h"

engine::Text* AmountText::FindText() {
    if (!text_) text_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    return text_.get();
}

void AmountText::Start() { FindText(); }

void AmountText::UpdateText(const std::string& currencyString) {
    // The wallet may write before this label's first frame (at load, or on a hidden panel).
    if (engine::Text* text = FindText()) text->text = currencyString;
}
