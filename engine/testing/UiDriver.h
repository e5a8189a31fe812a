#pragma once
// UiDriver: taps and drags on the UI of a running engine the way a player does, through
// Input and the scene's EventSystem, one frame per pointer step.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
}

namespace engine::testing {

class UiDriver {
public:
    explicit UiDriver(Engine& engine, float frameDt = 1.f / 60.f) : engine_(engine), dt_(frameDt) {}

    // Pointer down at the point for one frame, then up at the same point for the next.
    void ClickAt(Vector2 screenPoint);
    // Taps the centre of the rectangle.
    void Click(const RectTransform& target);
    // Taps the active Button of that name; false (and no frames run) when there is none.
    bool ClickButton(const std::string& name);

    // Press at from, move to `to` in steps frames, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    // Single steps: each feeds Input and runs one frame.
    void PressAt(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release();
    // A frame with the pointer left as it is.
    void Frame();

private:
    void RunFrame();

    Engine& engine_;
    float dt_;
};

}  // namespace engine::testing
