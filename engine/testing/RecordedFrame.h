#pragma once
// RecordedFrame: what one frame of a run was given from outside: its time step, the input as
// the frame's code read it, whether the window had the player's attention, and the screen
// size. A replay that gives every frame the same again plays the same run.
#include "engine/ui/Input.h"

namespace engine::testing {

struct RecordedFrame {
    float dt = 0.f;
    InputSnapshot input;
    bool focused = true;
    int screenWidth = 0;
    int screenHeight = 0;
    bool operator==(const RecordedFrame&) const = default;
};

}  // namespace engine::testing
