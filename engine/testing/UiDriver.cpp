/*
 * Turns taps and drags into pointer input and runs the engine one frame per step. Each step calls
 * Input::BeginFrame, sets the pointer, then runs the frame, so that frame sees the new state.
 * Clicks and drags are built from PressAt, MoveTo and Release, which puts press and release in
 * separate frames.
 */
#include "engine/testing/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"

namespace engine::testing {

void UiDriver::RunFrame() {
    if (!EventSystem::current())
        Log::Warning("UiDriver: no EventSystem in the scene, pointer events go nowhere");
    engine_.RunFrame(dt_);
}

void UiDriver::PressAt(Vector2 screenPoint) {
    Input::BeginFrame();
    Input::SetPointer(screenPoint.x, screenPoint.y, true);
    RunFrame();
}

void UiDriver::MoveTo(Vector2 screenPoint) {
    Input::BeginFrame();
    Input::SetPointerPosition(screenPoint.x, screenPoint.y);
    RunFrame();
}

void UiDriver::Release() {
    Input::BeginFrame();
    const Vector2 at = Input::pointerPosition();
    Input::SetPointer(at.x, at.y, false);
    RunFrame();
}

void UiDriver::Frame() {
    Input::BeginFrame();
    RunFrame();
}

void UiDriver::ClickAt(Vector2 screenPoint) {
    PressAt(screenPoint);
    Release();
}

void UiDriver::Click(const RectTransform& target) { ClickAt(UiAutomation::ScreenCenter(target)); }

bool UiDriver::ClickButton(const std::string& name) {
    Button* button = UiAutomation::FindActiveButton(engine_.scene(), name);
    if (!button) return false;
    // A button without a RectTransform has no rectangle to aim at, so it counts as not clicked.
    const auto* rect = dynamic_cast<const RectTransform*>(&button->transform());
    if (!rect) return false;
    Click(*rect);
    return true;
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps) {
    PressAt(from);
    // Without this minimum, a count of 0 would release at the starting point.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        // From x = 0 to x = 100 in 4 steps, the moves land on 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo(from + (to - from) * t);
    }
    Release();
}

}  // namespace engine::testing
