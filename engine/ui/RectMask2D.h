#pragma once
// RectMask2D: clips the drawing and the pointer hits of everything below this object to its
// rectangle (a scroll view's viewport). The clip is the rectangle's screen-aligned bounds.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask2D : public UiBehaviour {
public:
    RectMask2D() : UiBehaviour(Kind::Mask) {}
};

}  // namespace engine
