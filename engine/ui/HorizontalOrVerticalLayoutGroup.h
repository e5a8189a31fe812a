#pragma once
// HorizontalOrVerticalLayoutGroup: lines the children up in a row or a column, spacing apart.
//   childControlWidth/Height   the group sets the children's sizes from their layout sizes
//                              (LayoutElement or content); otherwise they keep their own
//   childForceExpandWidth/Height  the children share the spare room (with control they grow
//                              into it, without they are spread out across it)
// Spare room not handed out is placed by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Authored
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    std::vector<Placement> ComputePlacements() const override;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // The axis along which the children are lined up.
    int mainAxis() const { return vertical_ ? 1 : 0; }
    void CalculateAlongAxis(int axis);
    void PlaceAlongMainAxis(const std::vector<RectTransform*>& children, std::vector<Placement>& out) const;
    void PlaceAlongCrossAxis(const std::vector<RectTransform*>& children, std::vector<Placement>& out) const;

    bool vertical_;
};

}  // namespace engine
