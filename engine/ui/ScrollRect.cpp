/*
 * Scrolls a content rectangle inside a view by changing its anchored position. Drags, wheel steps,
 * scrollbar changes and the glide in LateUpdate each work out a new position and hand it to
 * MoveContentTo, which updates the bars and then raises onValueChanged. Drag, wheel and glide
 * first add the correction from ClampOffset. LateUpdate runs the clamp even when nothing scrolls,
 * so the content is also put back after a change of size. Bars and content drive each other, and
 * updatingScrollbars_ breaks that loop.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

// Below this speed (content units per second) a gliding content stops.
constexpr float kStopSpeed = 1.f;

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.get()) return view;
    return dynamic_cast<RectTransform*>(&transform());
}

// Goes through world space, so the content's own scale and rotation count. Taking the least and
// greatest of all four corners is needed because a rotated content no longer has its extremes at
// fixed corners.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    if (!view || !c) return {};
    const auto corners = c->GetWorldCorners();
    Vector2 lo = ToVector2(view->InverseTransformPoint(corners[0]));
    Vector2 hi = lo;
    for (const Vector3& corner : corners) {
        const Vector2 local = ToVector2(view->InverseTransformPoint(corner));
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    return Rect::MinMax(lo, hi);
}

// Returns only the correction, not the moved position; zero means the move is allowed. With a view
// from 0 to 100 and content from -20 to 150, a delta of 30 would put the lower edge at 10, so the
// offset is -10.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    Vector2 offset(0.f);
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    if (movementType == MovementType::Unrestricted || !view || !c) return offset;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!axisEnabled(axis)) continue;
        float lo = bounds.min()[axis] + delta[axis];
        float hi = bounds.max()[axis] + delta[axis];
        // A content smaller than the view is treated as view-sized around its pivot.
        const float excess = viewBounds.size()[axis] - bounds.size()[axis];
        // With a view of 100, a content of 40 and pivot 1, the excess of 60 all goes below, which
        // holds the content's upper edge at the view's upper edge.
        if (excess > 0.f) {
            lo -= excess * c->pivot()[axis];
            hi += excess * (1.f - c->pivot()[axis]);
        }
        if (lo > viewBounds.min()[axis]) {
            offset[axis] = viewBounds.min()[axis] - lo;
        } else if (hi < viewBounds.max()[axis]) {
            offset[axis] = viewBounds.max()[axis] - hi;
        }
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewRect();
    Vector2 result(0.f);
    if (!view || !content) return result;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - viewBounds.size()[axis];
        // When the content fits there is nothing to divide by, so the result is just one end or
        // the other. Otherwise a content of 300 in a view of 100 that reaches 50 below the view
        // gives 50 / 200 = 0.25.
        if (hidden <= 0.f) {
            result[axis] = viewBounds.min()[axis] > bounds.min()[axis] ? 1.f : 0.f;
        } else {
            result[axis] = (viewBounds.min()[axis] - bounds.min()[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* c = content.get();
    const RectTransform* view = viewRect();
    if (!c || !view || axis < 0 || axis > 1) return;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - viewBounds.size()[axis];
    const float targetMin = viewBounds.min()[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    // The shift is measured in the view's units but added in the units of the content's parent, so
    // the two must match, as they do when the content is a direct child of the view.
    position[axis] += targetMin - bounds.min()[axis];
    // Shifts of up to 0.01 units are ignored, and leave the velocity alone too. A real jump stops
    // the glide on this axis.
    if (std::fabs(position[axis] - c->anchoredPosition()[axis]) > 0.01f) {
        MoveContentTo(position);
        velocity_[axis] = 0.f;
    }
}

// The equality test keeps onValueChanged quiet when nothing moved. The bars are updated first, so
// listeners find them already at the new position.
void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    RectTransform* c = content.get();
    if (!c || c->anchoredPosition() == anchoredPosition) return;
    c->SetAnchoredPosition(anchoredPosition);
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LinkScrollbars() {
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        // Makes the call cheap enough to repeat each frame and keeps the same bar from being
        // linked again.
        if (!bar || linkedBars_[axis].get() == bar) continue;
        linkedBars_[axis] = bar;
        // Authored, so that game code clearing the bar's run-time listeners keeps the link.
        Ref<ScrollRect> self(this);
        bar->onValueChanged.AddAuthoredListener([self, axis, bar](float value) {
            ScrollRect* rect = self.get();
            // A bar that has since been replaced still holds this listener, so it is ignored
            // unless it is the one linked now. The Ref covers a scroll view that is gone before
            // its bar.
            if (!rect || rect->updatingScrollbars_ || rect->linkedBars_[axis].get() != bar) return;
            rect->SetNormalizedPosition(axis, value);
        });
    }
}

void ScrollRect::Awake() {
    LinkScrollbars();
    if (content) previousPosition_ = content->anchoredPosition();
}

// Ends a drag cut short by disabling, so that neither the drag nor an old glide carries on when
// the view is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0.f, 0.f};
}

void ScrollRect::UpdateScrollbars() {
    const RectTransform* view = viewRect();
    if (!view || !content) return;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    const Vector2 position = normalizedPosition();
    // Without this flag a bar with steps would pull the content along: with 3 steps a position of
    // 0.4 rounds to 0.5, and the listener would then move the content to 0.5.
    updatingScrollbars_ = true;
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float length = bounds.size()[axis];
        bars[axis]->SetSize(length > 0.f ? Mathf::Clamp01(viewBounds.size()[axis] / length) : 1.f);
        bars[axis]->SetValue(position[axis]);
    }
    updatingScrollbars_ = false;
}

void ScrollRect::LateUpdate() {
    LinkScrollbars();
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    Vector2 position = c->anchoredPosition();
    if (!dragging_ && inertia && velocity_ != Vector2(0.f) && dt > 0.f) {
        // Raising the rate to the power of dt makes the slowdown independent of the frame rate: at
        // 0.135, a speed of 1000 is 135 after one second however many frames it took.
        velocity_ *= std::pow(decelerationRate, dt);
        for (int axis = 0; axis < 2; ++axis) {
            if (std::fabs(velocity_[axis]) < kStopSpeed || !axisEnabled(axis)) velocity_[axis] = 0.f;
        }
        position += velocity_ * dt;
    }
    const Vector2 offset = ClampOffset(position - c->anchoredPosition());
    for (int axis = 0; axis < 2; ++axis) {
        // A correction means an edge was reached, so the glide on that axis ends instead of
        // pushing against it.
        if (offset[axis] != 0.f) velocity_[axis] = 0.f;
    }
    position += offset;
    MoveContentTo(position);
    // The bars also follow changes of the content's size made by layout.
    UpdateScrollbars();
    if (dragging_ && inertia && dt > 0.f) {
        // Drag events have moved the content since the last LateUpdate. Blending in a part of that
        // speed, about a sixth at 60 frames a second, smooths out uneven events before the
        // release.
        const Vector2 frameVelocity = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Mathf::Lerp(velocity_, frameVelocity, dt * 10.f);
    }
    previousPosition_ = c->anchoredPosition();
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!view || !content) return;
    // Measured from the press, not from where the drag threshold was crossed, so the content
    // stays under the finger.
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition,
                                                           pointerStartLocal_)) {
        return;
    }
    contentStart_ = content->anchoredPosition();
    velocity_ = {0.f, 0.f};
    dragging_ = true;
}

// The position comes from the whole movement since the press, not from the last step, so distance
// lost to the clamp does not add up and the content meets the finger again on the way back.
void ScrollRect::OnDrag(const PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || !view || !content) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view, eventData.position, local)) return;
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    const Vector2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    position += ClampOffset(position - current);
    MoveContentTo(position);
}

// The velocity gathered during the drag is kept, and LateUpdate glides on with it.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

// A wheel step moves the content at once and leaves velocity_ alone, so it starts no glide of its
// own.
void ScrollRect::OnScroll(const PointerEventData& eventData) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 delta = eventData.scrollDelta;
    // A row scrolls with the plain wheel too: turning it toward the user moves on to the right.
    if (horizontal && !vertical && delta.x == 0.f) delta.x = delta.y;
    if (!horizontal) delta.x = 0.f;
    if (!vertical) delta.y = 0.f;
    // Wheel away from the user shows what lies above: the content moves down.
    Vector2 position = c->anchoredPosition() + Vector2(delta.x, -delta.y) * scrollSensitivity;
    position += ClampOffset(position - c->anchoredPosition());
    MoveContentTo(position);
}

}  // namespace engine
