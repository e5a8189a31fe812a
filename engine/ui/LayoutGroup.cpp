/*
 * Turns the cells a concrete layout group computes into anchored positions and sizes on the
 * children. SetLayout asks ComputePlacements for the cells, converts each with Target and writes
 * the results only if SameAsLast finds a difference from last_, the placement written before. The
 * helpers for derived groups gather the children, align the block and store the wanted sizes.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

constexpr float kSamePlacement = 1e-3f;

bool Near(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) < kSamePlacement && std::fabs(a.y - b.y) < kSamePlacement;
}

const Vector2 kUpperLeft{0.f, 1.f};

}  // namespace

RectTransform* LayoutGroup::groupRect() const { return rectTransform(); }

Vector2 LayoutGroup::groupSize() const {
    const RectTransform* rect = groupRect();
    return rect ? rect->rect().size() : Vector2(0.f);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && LayoutUtility::TakesPartInLayout(*rect)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : FractionFromTop(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingSum = axis == 0 ? padding.horizontal() : padding.vertical();
    // With a width of 200, 10 of padding on both sides and 100 required, the surplus is 80, so
    // centred children start at 10 + 40 = 50. The surplus is negative when the children overflow,
    // and centring then shares the overflow between both sides.
    const float surplus = groupSize()[axis] - (requiredSpaceWithoutPadding + paddingSum);
    const float leading = axis == 0 ? padding.left : padding.top;
    return leading + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetSizes(int axis, float min, float preferred, float flexible) {
    min_[axis] = min;
    preferred_[axis] = std::max(min, preferred);
    flexible_[axis] = flexible;
}

LayoutGroup::Applied LayoutGroup::Target(const Placement& p) {
    const RectTransform& child = *p.child;
    const Vector2 current = child.rect().size();
    const Vector2 size(p.controlWidth ? p.size.x : current.x, p.controlHeight ? p.size.y : current.y);
    // An uncontrolled child sits in its cell according to the alignment, already folded
    // into position by the group.
    const Vector2 pivot = child.pivot();
    // Cells are measured down from the top but anchoredPosition goes up, hence the minus. A 100 by
    // 40 cell at (10, 20) with a centred pivot gives (60, -40).
    const Vector2 anchored(p.position.x + size.x * pivot.x, -(p.position.y + size.y * (1.f - pivot.y)));
    return {Ref<RectTransform>(p.child), anchored, size};
}

bool LayoutGroup::SameAsLast(const std::vector<Applied>& targets) const {
    if (targets.size() != last_.size()) return false;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Applied& was = last_[i];
        const Applied& now = targets[i];
        RectTransform* child = now.child.get();
        if (was.child.get() != child || !Near(was.anchoredPosition, now.anchoredPosition) ||
            !Near(was.sizeDelta, now.sizeDelta)) {
            return false;
        }
        // The anchors are read from the child itself, so a change made to them elsewhere forces a
        // new placement.
        if (child->anchorMin() != kUpperLeft || child->anchorMax() != kUpperLeft) return false;
    }
    return true;
}

void LayoutGroup::SetLayout() {
    std::vector<Applied> targets;
    for (const Placement& placement : ComputePlacements()) targets.push_back(Target(placement));
    // On a match last_ stays as it was, so small drifts add up against the placement really
    // written instead of slipping through one at a time.
    if (SameAsLast(targets)) return;
    for (const Applied& target : targets) {
        RectTransform& child = *target.child;
        child.SetAnchors(kUpperLeft, kUpperLeft);
        child.SetSizeDelta(target.sizeDelta);
        child.SetAnchoredPosition(target.anchoredPosition);
    }
    last_ = std::move(targets);
}

}  // namespace engine
