#pragma once
// LayoutElement: overrides the sizes a layout group reads for this child. A negative value
// leaves that size to the element's own content (a nested layout group or a Text).
// ignoreLayout takes the child out of its parent's layout altogether.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutElement : public UiBehaviour {
public:
    LayoutElement() : UiBehaviour(Kind::LayoutElement) {}

    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
};

}  // namespace engine
