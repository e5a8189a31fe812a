#pragma once
// RectMask2D: clips the drawing and the pointer hits of everything below this object to its
// rectangle (a scroll view's viewport). The clip is the rectangle's screen-aligned bounds.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
