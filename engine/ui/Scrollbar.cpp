/*
 * Keeps a value and a handle size, both from 0 to 1, and shows them by placing the handle's
 * anchors within its parent, the track. A drag runs the same mapping backwards, from pointer to
 * value, and goes through SetValue so that listeners hear of it.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

// With 5 steps there are 4 gaps, so 0.3 becomes round(1.2) / 4 = 0.25. A step count of 0 or 1
// leaves the value continuous.
float Scrollbar::Constrain(float value) const {
    float v = Mathf::Clamp01(value);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

RectTransform* Scrollbar::track() const {
    RectTransform* handle = handleRect.get();
    return handle ? handle->parentRect() : nullptr;
}

void Scrollbar::SetValue(float value) {
    const float old = value_;
    SetValueWithoutNotify(value);
    // Compares the values after rounding, so a drag within one step raises nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::Awake() {
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // The handle can only travel over what its own length leaves free. With size 0.2 and value
    // 0.25 the travel is 0.2, so the handle covers 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float travel = value_ * (1.f - size_);
    const float start = reversed() ? 1.f - travel - size_ : travel;
    Vector2 min(0.f, 0.f);
    Vector2 max(1.f, 1.f);
    min[axis()] = start;
    max[axis()] = start + size_;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(const PointerEventData& eventData) {
    // Stays zero for a press outside the handle, whose centre then jumps to the pointer.
    grabOffset_ = {0.f, 0.f};
    RectTransform* handle = handleRect.get();
    Vector2 local;
    // Measured at the press, so the handle keeps the spot where the finger took it.
    if (handle && handle->ContainsScreenPoint(eventData.pressPosition) &&
        RectTransform::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition, local)) {
        grabOffset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(const PointerEventData& eventData) {
    RectTransform* area = track();
    if (!interactable || !area) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
    const int a = axis();
    const Rect rect = area->rect();
    const float handleLength = rect.size()[a] * size_;
    // On a track of 200 with size 0.2 the handle is 40 long and has room for 160. A pointer 100
    // along it, gripping the centre, gives a start of 80 and a value of 0.5.
    const float handleStart = local[a] - grabOffset_[a] - rect.min()[a] - handleLength * 0.5f;
    const float room = rect.size()[a] * (1.f - size_);
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (room <= 0.f) return;
    const float fraction = handleStart / room;
    SetValue(reversed() ? 1.f - fraction : fraction);
}

}  // namespace engine
