#pragma once
#include "engine/core/Transform.h"

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Removes every child: each is detached at once (childCount drops to 0 immediately, so
    // lists can be rebuilt in the same frame) and its object is destroyed at the frame's end.
    static void Clear(engine::Transform& transform);
};
