#pragma once
// Scrollbar: a handle that slides along its track. value (0..1) is the handle's position,
// size (0..1) its length as a fraction of the track. The handle rectangle is anchored inside
// its parent (the sliding area). Dragging the handle moves it while interactable.
// A ScrollRect linked to the scrollbar keeps the two in step both ways.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar : public Component, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Authored
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool interactable = true;
    // 0 moves freely; 2 or more snaps the value to that many evenly spaced steps.
    int numberOfSteps = 0;

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1 (snapped to the steps), moves the handle and raises onValueChanged when
    // it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);

    void Awake() override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Constrain(float value) const;
    int axis() const;
    bool reversed() const;
    RectTransform* track() const;
    void UpdateVisuals();

    float value_ = 0.f;
    float size_ = 0.2f;
    // Where on the handle the drag grabbed it, from the handle's centre (track units).
    Vector2 grabOffset_{0.f, 0.f};
};

}  // namespace engine
