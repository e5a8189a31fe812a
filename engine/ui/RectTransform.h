#pragma once
// RectTransform: the transform of a UI element. Its rectangle is placed relative to the
// rectangle of its parent RectTransform:
//   anchorMin / anchorMax  fractions of the parent rectangle (0..1) that the corners follow;
//   pivot                  the point of the own rectangle (0..1) that sits at the position;
//   anchoredPosition       the pivot's offset from the anchor point (the anchors' rectangle
//                          interpolated at the pivot), in parent units;
//   sizeDelta              the own size minus the anchors' size;
//   offsetMin / offsetMax  the lower-left / upper-right corner's offset from its anchor.
// The local position follows from these values and is kept in step both ways: moving the
// object with SetPosition or SetLocalPosition updates anchoredPosition, and a change of the
// parent's rectangle moves the children so their anchored values hold.
// An element without a RectTransform parent (a canvas root) measures from the point (0, 0).
// UI world space is screen space: one world unit is one screen pixel, origin bottom-left.
#include <array>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiBehaviour;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() : Transform(true) {}

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    // Keeps anchoredPosition, so the rectangle moves around the new pivot point.
    void SetPivot(Vector2 pivot);

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);

    Vector2 offsetMin() const;
    // Moves the lower-left corner only; the upper-right corner stays where it is.
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    // Moves the upper-right corner only; the lower-left corner stays where it is.
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local units, relative to the pivot (x = -pivot.x * width).
    Rect rect() const;
    // Sets the width or height to size, keeping the anchors (changes sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in local / world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // World (screen) point at the centre of the rectangle.
    Vector2 WorldCenter() const;
    // Screen-aligned bounds of the world corners.
    Rect GetWorldBounds() const;

    // The screen point (pixels, origin bottom-left) in this rectangle's local units, found
    // where the view ray meets the rectangle's plane. False when the plane is edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The parent's RectTransform, or nullptr at a canvas root.
    RectTransform* parentRect() const { return parentRect_; }

    // The awake UI components of this object (graphics, masks, layout), in the order they woke.
    const std::vector<UiBehaviour*>& uiParts() const { return parts_; }

protected:
    void OnTransformChanged() override;

private:
    friend class UiBehaviour;
    void AddPart(UiBehaviour& part) { parts_.push_back(&part); }
    void RemovePart(UiBehaviour& part);

    // Parent's rectangle in parent-local units (empty at the root).
    Rect ParentRect() const;
    Vector2 ParentSize() const;
    // Notices a new parent; true when it changed.
    bool SyncParent();
    // Recomputes the cached size from the parent's size, the anchors and sizeDelta.
    void UpdateSize();
    // Parent-local point that anchoredPosition is measured from.
    Vector2 AnchorReference() const;
    // Writes the local position implied by anchoredPosition.
    void ApplyPosition();
    // The own rectangle changed: place again and re-place the children.
    void RectChanged();
    void RefreshChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.f, 0.f};
    Vector2 sizeDelta_{100.f, 100.f};
    // Own size, kept current by every change that affects it, so rect() needs no walk up.
    Vector2 size_{100.f, 100.f};
    Vector2 lastAppliedLocal_{0.f, 0.f};
    const Transform* lastParent_ = nullptr;
    RectTransform* parentRect_ = nullptr;
    std::vector<UiBehaviour*> parts_;
    bool applying_ = false;
};

}  // namespace engine
