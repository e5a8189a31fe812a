#pragma once
// IMoveHandler: a focused control that takes some arrow presses itself (a slider steps its
// value with left and right) instead of letting the focus move on.
#include "engine/ui/SpatialNavigation.h"

namespace engine {

class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    // True when the control took the move; the focus then stays where it is.
    virtual bool OnMove(MoveDirection direction) = 0;
};

}  // namespace engine
