/*
 * Lines children up along one axis and fits each to the group on the other. CalculateLayout adds
 * up the children's minimum, preferred and flexible sizes, and ComputePlacements compares those
 * totals with the group's actual size to share out the room. The totals must therefore be
 * calculated before placing and from the same children. SizesOf serves both passes, so they agree
 * on what each child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (controls(axis)) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child that is not controlled reports its own size as both minimum and preferred, so
        // the shrinking step cannot change it.
        const float own = child.rect().size()[axis];
        sizes = {own, own, 0.f};
    }
    // Forced expansion gives a weight of at least 1; a child that already asks for 3 keeps 3.
    if (expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout() {
    CalculateAlongAxis(0);
    CalculateAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const float paddingSum = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool across = axis != mainAxis();
    float totalMin = paddingSum;
    float totalPreferred = paddingSum;
    float totalFlexible = 0.f;
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        // Across the line the largest child decides; along it the sizes add up. Children of 100
        // and 50 with spacing 10 and padding 20 prefer 120 across and 180 along.
        if (across) {
            totalMin = std::max(totalMin, s.min + paddingSum);
            totalPreferred = std::max(totalPreferred, s.preferred + paddingSum);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a gap after every child, one more than there are between them. An empty group
    // has none to take back.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetSizes(axis, totalMin, totalPreferred, totalFlexible);
}

std::vector<LayoutGroup::Placement> HorizontalOrVerticalLayoutGroup::ComputePlacements() const {
    const auto children = LayoutChildren();
    std::vector<Placement> placements(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        placements[i].child = children[i];
        placements[i].controlWidth = childControlWidth;
        placements[i].controlHeight = childControlHeight;
    }
    PlaceAlongMainAxis(children, placements);
    PlaceAlongCrossAxis(children, placements);
    return placements;
}

void HorizontalOrVerticalLayoutGroup::PlaceAlongMainAxis(const std::vector<RectTransform*>& children,
                                                         std::vector<Placement>& out) const {
    const int axis = mainAxis();
    const float size = groupSize()[axis];
    const float paddingSum = axis == 0 ? padding.horizontal() : padding.vertical();
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0.f;
    const float surplus = size - preferredSize(axis);
    // Spare room either moves the whole line by the alignment, when no child is flexible, or is
    // divided by weight: 60 spare over weights 1 and 2 gives 20 and 40.
    if (surplus > 0.f) {
        if (flexibleSize(axis) == 0.f) {
            position = StartOffset(axis, preferredSize(axis) - paddingSum);
        } else {
            perFlexible = surplus / flexibleSize(axis);
        }
    }
    // Between the minimum and preferred totals the children shrink together.
    float minToPreferred = 0.f;
    // Equal totals would divide by zero. With a minimum of 100, a preferred total of 200 and a
    // size of 150, each child lands halfway between its two sizes. Below the minimum the factor
    // stays 0, so the line overflows rather than shrinking further.
    if (minSize(axis) != preferredSize(axis)) {
        minToPreferred = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSizes s = SizesOf(*children[i], axis);
        const float cell =
            Mathf::LerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        float offsetInCell = 0.f;
        // A child that keeps its own size is aligned inside its cell: 50 in a cell of 80 with
        // alignment 0.5 is shifted by 15.
        if (!controls(axis)) offsetInCell = (cell - children[i]->rect().size()[axis]) * AlignmentOnAxis(axis);
        out[i].position[axis] = position + offsetInCell;
        out[i].size[axis] = cell;
        position += cell + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlongCrossAxis(const std::vector<RectTransform*>& children,
                                                          std::vector<Placement>& out) const {
    const int axis = 1 - mainAxis();
    const float size = groupSize()[axis];
    const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSizes s = SizesOf(*children[i], axis);
        // A flexible child fills the inner room, others stop at their preferred size: with 100
        // inside and a preferred size of 60, the cell is 100 or 60. The inner max keeps the upper
        // bound from falling below the minimum, which std::clamp requires.
        const float cell = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.f ? size : s.preferred));
        float start = StartOffset(axis, cell);
        if (!controls(axis)) start += (cell - children[i]->rect().size()[axis]) * AlignmentOnAxis(axis);
        out[i].position[axis] = start;
        out[i].size[axis] = cell;
    }
}

}  // namespace engine
