/*
 * Sets the width and then the height of the rect to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                           : LayoutUtility::GetPreferredSize(*rect, axis);
        // Differences up to 0.001 count as equal, so a fitting size isn't set again. The height is
        // queried only after the width is set.
        if (std::fabs(rect->rect().size()[axis] - size) > 1e-3f) {
            rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
        }
    }
}

}  // namespace engine
