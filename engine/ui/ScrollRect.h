#pragma once
// ScrollRect: a scroll view. Dragging moves content (a child of viewport) along the enabled
// axes; with Clamped movement the content never leaves a gap at the viewport's edges (a
// content smaller than the viewport stays where its pivot puts it). After a drag the content
// glides on (inertia) and slows by decelerationRate per second. Linked scrollbars show the
// position and move the content when their value changes (0 = left / bottom, 1 = right / top).
// Works in unscaled time, so scroll views also scroll while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    // Authored
    Ref<RectTransform> content;
    // The visible window; this object's own RectTransform when left empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content units moved per wheel step.
    float scrollSensitivity = 30.f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    // Raised with the normalized position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    // Scroll position per axis, 0..1.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(int axis, float value);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0.f, 0.f}; }
    bool isDragging() const { return dragging_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

private:
    RectTransform* viewRect() const;
    // Content bounds in the viewport's local units.
    Rect ContentBounds() const;
    // Shift that puts the content back inside the clamp after moving it by delta.
    Vector2 ClampOffset(Vector2 delta) const;
    bool axisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveContentTo(Vector2 anchoredPosition);
    void UpdateScrollbars();
    // Listens to the scrollbars set in the authored fields (also when set after Awake).
    void LinkScrollbars();

    Ref<Scrollbar> linkedBars_[2];
    bool dragging_ = false;
    bool updatingScrollbars_ = false;
    Vector2 pointerStartLocal_{0.f, 0.f};
    Vector2 contentStart_{0.f, 0.f};
    Vector2 previousPosition_{0.f, 0.f};
    Vector2 velocity_{0.f, 0.f};
};

}  // namespace engine
