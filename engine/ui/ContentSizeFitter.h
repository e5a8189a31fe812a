#pragma once
// ContentSizeFitter: sizes its own RectTransform to what its content wants (its layout group,
// or a Text), along each axis that is not Unconstrained. Runs in the Canvas's layout pass,
// after the group's sizes are known and before the group places its children.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class ContentSizeFitter : public UiBehaviour {
public:
    ContentSizeFitter() : UiBehaviour(Kind::SizeFitter) {}

    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    // Authored
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now.
    void Fit();
};

}  // namespace engine
