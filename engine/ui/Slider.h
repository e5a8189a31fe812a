#pragma once
// Slider: a bar that shows a value between minValue and maxValue (health, experience).
// The fill rectangle is stretched from the left edge to the value's fraction of the width
// (or, for a horizontal bar whose fill carries a Filled Image, the image's fillAmount shows
// the fraction and the rectangle stays full). The slider itself only shows; a SliderInput on its
// object lets the player set it with the pointer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Authored
    Ref<RectTransform> fillRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to [minValue, maxValue] (rounded when wholeNumbers), shows it, and raises
    // onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction 0..1 of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // The fraction of the bar's length that a screen point lies at, 0..1 (0 without a rect).
    float FractionAt(Vector2 screenPoint) const;
    void Awake() override;

private:
    float Constrain(float value) const;
    void UpdateVisuals();

    float value_ = 0.f;
};

}  // namespace engine
