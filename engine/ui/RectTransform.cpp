/*
 * Turns anchors, pivot, anchored position and size delta into a cached size and a local position,
 * and keeps these in step with the parent and the children. The setters for anchors, pivot, size
 * and offsets store their values and go through RectChanged, which updates the size, then the
 * position, then the children. That order matters, because a child reads its parent's cached size_
 * and pivot. Changes from outside come in through OnTransformChanged, which works back from the
 * local position to the anchored one. The point and corner queries only read this state.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    RectChanged();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    RectChanged();
}

// Sets both anchors before one RectChanged, so the children are not laid out against a
// half-changed pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    RectChanged();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    RectChanged();
}

// The own size is untouched and children measure from this rectangle in local units, so they need
// no refresh.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    ApplyPosition();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    RectChanged();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_); }

// The size gives up what the corner moves, and the pivot shifts by its share. With pivot 0.5 and
// sizeDelta 100, moving the corner by 10 leaves sizeDelta 90 and the position 5 further on, so
// offsetMax stays at 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2(1.f) - pivot_);
    RectChanged();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    RectChanged();
}

Rect RectTransform::rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // The part of the size the anchors already supply: a parent 400 wide with anchors 0 to 0.5
    // gives 200, so a wanted width of 250 needs a sizeDelta of 50.
    const float anchorsSize = ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    Vector2 delta = sizeDelta_;
    delta[i] = size - anchorsSize;
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0.f), Vector3(r.x, r.yMax(), 0.f), Vector3(r.xMax(), r.yMax(), 0.f),
            Vector3(r.xMax(), r.y, 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) corner = Vector3(toWorld * glm::vec4(corner, 1.f));
    return corners;
}

Vector2 RectTransform::WorldCenter() const { return ToVector2(TransformPoint(ToVector3(rect().center()))); }

Rect RectTransform::GetWorldBounds() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    Vector2 lo = ToVector2(corners[0]);
    Vector2 hi = lo;
    for (const Vector3& corner : corners) {
        lo = glm::min(lo, ToVector2(corner));
        hi = glm::max(hi, ToVector2(corner));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       Vector2& localPoint) {
    // The screen looks along +z; intersect that ray with the rectangle's plane so that
    // tilted or mirrored elements still map correctly.
    const Matrix4 toWorld = rect.localToWorldMatrix();
    const Vector3 origin(toWorld[3]);
    // The z of this cross product is also the determinant of the two axes as seen on screen, which
    // is why it serves as the divisor both here and in the solution below.
    const Vector3 normal = glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1]));
    // Edge-on, or squashed to nothing by a zero scale.
    if (std::fabs(normal.z) < 1e-6f) return false;
    const Vector3 rayStart(screenPoint, 0.f);
    const float distance = glm::dot(origin - rayStart, normal) / normal.z;
    const Vector3 hit = rayStart + Vector3(0.f, 0.f, distance);
    // The hit lies in the rectangle's plane, so its local point solves origin + x X + y Y = hit
    // from the two in-plane axes alone: a depth scale of 0 (a flat scale tween) still hits.
    const Vector3 offset = hit - origin;
    const Vector3 xAxis(toWorld[0]);
    const Vector3 yAxis(toWorld[1]);
    // Cramer's rule for the two in-plane axes. With a scale of 2, the origin at (100, 50) and the
    // hit at (120, 50), x is 20 * 2 / 4 = 10 local units.
    localPoint = Vector2((offset.x * yAxis.y - offset.y * yAxis.x) / normal.z,
                         (xAxis.x * offset.y - xAxis.y * offset.x) / normal.z);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(*this, screenPoint, local) && rect().Contains(local);
}

Vector2 RectTransform::ParentSize() const { return parentRect_ ? parentRect_->size_ : Vector2(0.f); }

Rect RectTransform::ParentRect() const { return parentRect_ ? parentRect_->rect() : Rect(); }

// A parent that is not a RectTransform leaves parentRect_ null, so the element measures from (0,
// 0) as a root does.
bool RectTransform::SyncParent() {
    if (parent() == lastParent_) return false;
    lastParent_ = parent();
    parentRect_ = dynamic_cast<RectTransform*>(parent());
    return true;
}

void RectTransform::RemovePart(UiBehaviour& part) { std::erase(parts_, &part); }

void RectTransform::UpdateSize() { size_ = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_; }

// For a parent 400 wide with pivot 0.5, anchors 0.25 to 0.75 and an own pivot of 0 give -200 + 400
// * 0.25 = -100.
Vector2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor;
}

void RectTransform::ApplyPosition() {
    const Vector3 current = localPosition();
    const Vector2 target = AnchorReference() + anchoredPosition_;
    // Recorded even when no move is needed, because OnTransformChanged compares against it to tell
    // an outside move from one made here.
    lastAppliedLocal_ = target;
    if (target.x == current.x && target.y == current.y) return;
    // Keeps OnTransformChanged from treating this write as an outside move.
    applying_ = true;
    SetLocalPosition(Vector3(target, current.z));
    applying_ = false;
}

void RectTransform::RectChanged() {
    UpdateSize();
    ApplyPosition();
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    for (Transform* child : children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (!childRect) continue;
        // Size and position must be current before going deeper, since the grandchildren are
        // computed from them.
        childRect->UpdateSize();
        childRect->ApplyPosition();
        // A child with point anchors keeps its size, so its own children stay put.
        const bool stretches = childRect->anchorMin_ != childRect->anchorMax_;
        if (stretches) childRect->RefreshChildren();
    }
}

// A changed local position wins over the anchored values; a new parent with an unchanged local
// position keeps the anchored values instead. A change that is neither, such as a rotation, needs
// no work here.
void RectTransform::OnTransformChanged() {
    if (applying_) return;
    const bool reparented = SyncParent();
    const Vector3 local = localPosition();
    if (local.x != lastAppliedLocal_.x || local.y != lastAppliedLocal_.y) {
        // Moved by position: the anchored position follows.
        if (reparented) UpdateSize();
        anchoredPosition_ = Vector2(local) - AnchorReference();
        lastAppliedLocal_ = Vector2(local);
        if (reparented) RefreshChildren();
    } else if (reparented) {
        // Re-parented keeping local values: the anchored values hold under the new parent.
        RectChanged();
    }
}

}  // namespace engine
