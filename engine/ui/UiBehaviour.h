#pragma once
// UiBehaviour: base of the UI components that the per-frame passes look for (graphics,
// masks, layout groups, size fitters, layout elements). When it wakes it joins the list of
// its object's RectTransform, so drawing, hit tests and layout find it without searching
// every component. Subclasses that override Awake or OnDestroy call these first.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class UiBehaviour : public Component {
public:
    enum class Kind { Graphic, Mask, LayoutGroup, SizeFitter, LayoutElement };

    explicit UiBehaviour(Kind kind) : kind_(kind) {}
    Kind uiKind() const { return kind_; }

    // This object's RectTransform, or nullptr when it was made with a plain Transform.
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnDestroy() override;

private:
    Kind kind_;
    RectTransform* owner_ = nullptr;
};

}  // namespace engine
