#pragma once
// The sizes a layout group reads from a child, along axis 0 (width) or 1 (height): from its
// LayoutElement where set, else from a layout group on it, else from a Text on it, else 0.
// The preferred size is never below the minimum.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Takes part in its parent's layout: active, and not marked ignoreLayout.
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
