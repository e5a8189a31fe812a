/*
 * Keeps a number within its range and shows it as a bar. Each change of the value goes through
 * Constrain and then UpdateVisuals, which turns it into a fraction of the range and writes that to
 * the fill's anchors or to its image. FractionAt and SetNormalizedValue lead the other way, from a
 * screen point to a fraction and from there to a value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Anchors of a bar covering the fraction from the given direction's start.
void AnchorsFor(Slider::Direction direction, float fraction, Vector2& min, Vector2& max) {
    // Starts from the whole parent, then moves one edge: RightToLeft at 0.25 spans x anchors 0.75
    // to 1.
    min = {0.f, 0.f};
    max = {1.f, 1.f};
    switch (direction) {
        case Slider::Direction::LeftToRight: max.x = fraction; break;
        case Slider::Direction::RightToLeft: min.x = 1.f - fraction; break;
        case Slider::Direction::BottomToTop: max.y = fraction; break;
        case Slider::Direction::TopToBottom: min.y = 1.f - fraction; break;
    }
}

}  // namespace

float Slider::Constrain(float value) const {
    // Sorting the bounds lets minValue lie above maxValue: with 10 and 0, an input of 12 becomes
    // 10.
    float v = Mathf::Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    const float old = value_;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: with wholeNumbers, setting 3.2 over 3
    // raises nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value_); }

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, fraction));
}

float Slider::FractionAt(Vector2 screenPoint) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (!rect) return 0.f;
    const Rect bounds = rect->GetWorldBounds();
    switch (direction) {
        case Direction::LeftToRight: return Mathf::InverseLerp(bounds.x, bounds.xMax(), screenPoint.x);
        // Swapped ends measure from the right: on a bar from x 100 to 300, a point at 250 gives
        // 0.25.
        case Direction::RightToLeft: return Mathf::InverseLerp(bounds.xMax(), bounds.x, screenPoint.x);
        case Direction::BottomToTop: return Mathf::InverseLerp(bounds.y, bounds.yMax(), screenPoint.y);
        case Direction::TopToBottom: return Mathf::InverseLerp(bounds.yMax(), bounds.y, screenPoint.y);
    }
    return 0.f;
}

void Slider::Awake() {
    // The initial 0 may lie outside the authored range: with 5 to 10 it becomes 5, and no event is
    // raised.
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    const float fraction = normalizedValue();
    auto* image = fill->gameObject().GetComponent<Image>();
    Vector2 min;
    Vector2 max;
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    if (image && image->type == Image::Type::Filled && horizontal) {
        image->fillAmount = fraction;
        image->fillOrigin =
            direction == Direction::RightToLeft ? Image::FillOrigin::Right : Image::FillOrigin::Left;
        // The rectangle must stay full here, or the fraction would count twice: at 0.5 only a
        // quarter would show.
        AnchorsFor(direction, 1.f, min, max);
    } else {
        AnchorsFor(direction, fraction, min, max);
    }
    fill->SetAnchors(min, max);
}

}  // namespace engine
