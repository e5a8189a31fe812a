#pragma once
// What a pointer handler is told about the pointer (screen pixels, origin bottom-left).
#include "engine/core/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position{0.f, 0.f};
    // Movement since the last frame.
    Vector2 delta{0.f, 0.f};
    // Where the pointer went down.
    Vector2 pressPosition{0.f, 0.f};
    Vector2 scrollDelta{0.f, 0.f};
    // The object under the pointer (the top-most raycast target), or nullptr.
    GameObject* hovered = nullptr;
    // The object that took the press (a pointer-down or click handler), or nullptr.
    GameObject* pressed = nullptr;
    bool dragging = false;
};

}  // namespace engine
