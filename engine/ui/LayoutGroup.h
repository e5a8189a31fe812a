#pragma once
// LayoutGroup: places the active children of its RectTransform (those not marked
// ignoreLayout in a LayoutElement). The Canvas's layout pass first asks every group, from the
// leaves up, to work out the sizes it wants (CalculateLayout), then, from the root down, to
// place its children (SetLayout). A group writes its children's anchors (upper-left),
// anchoredPosition and, where it controls the size, sizeDelta. When the placement it works
// out is the same as last time it leaves the children alone, so a tween that moves a child
// keeps its effect until the layout itself changes (a child added, removed or resized).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public UiBehaviour {
public:
    LayoutGroup() : UiBehaviour(Kind::LayoutGroup) {}

    // Authored
    RectOffset padding;
    // Where the children gather when they do not fill the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes wanted along axis 0 (width) or 1 (height), valid after CalculateLayout.
    float minSize(int axis) const { return min_[axis]; }
    float preferredSize(int axis) const { return preferred_[axis]; }
    float flexibleSize(int axis) const { return flexible_[axis]; }

    // Works out the wanted sizes from the children (their own groups already calculated).
    virtual void CalculateLayout() = 0;
    // Places the children in the group's current rectangle.
    void SetLayout();

protected:
    // Where one child goes: its cell's upper-left corner, measured right and down from the
    // group's upper-left corner, and the cell's size along each axis.
    struct Placement {
        RectTransform* child = nullptr;
        Vector2 position{0.f, 0.f};
        Vector2 size{0.f, 0.f};
        bool controlWidth = false;
        bool controlHeight = false;
    };
    virtual std::vector<Placement> ComputePlacements() const = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* groupRect() const;
    Vector2 groupSize() const;
    // Offset from the leading edge (left, or top) at which a block of the given size starts,
    // padding and alignment applied.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right for axis 0, upper/middle/lower for axis 1.
    float AlignmentOnAxis(int axis) const;
    void SetSizes(int axis, float min, float preferred, float flexible);

private:
    struct Applied {
        Ref<RectTransform> child;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
    };
    static Applied Target(const Placement& placement);
    bool SameAsLast(const std::vector<Applied>& targets) const;

    Vector2 min_{0.f, 0.f};
    Vector2 preferred_{0.f, 0.f};
    Vector2 flexible_{0.f, 0.f};
    std::vector<Applied> last_;
};

}  // namespace engine
