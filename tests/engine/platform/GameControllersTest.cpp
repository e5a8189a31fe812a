// The controller side of SDL's events: which button is which, the stick's scale and sign,
// and the events reaching Input.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/GameControllers.h"
#include "engine/ui/Input.h"

namespace {

using engine::GameControllers;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;

// Count is the answer for a button with no counterpart here, such as the guide button or a stick
// press, so callers must test for it before using the result as a button.
TEST(GameControllers, SdlButtonsMapByPosition) {
    const struct {
        int sdl;
        GamepadButton button;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
        {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
        {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DPadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DPadRight},
        {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Count},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::Count},
    };
    for (const auto& c : cases) EXPECT_EQ(GameControllers::ButtonFromSdl(c.sdl), c.button) << c.sdl;
}

// SDL counts downward as positive on vertical sticks, so their sign is flipped: LEFTY at 32767
// becomes -1, and RIGHTY at -16384 becomes 0.5. Horizontal sticks and triggers keep their sign.
TEST(GameControllers, SticksCountUpAsPositiveAndTriggersStayPositive) {
    const struct {
        int sdlAxis;
        int value;
        GamepadAxis axis;
        float expected;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, GamepadAxis::LeftX, 1.f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, GamepadAxis::LeftX, -1.f},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, GamepadAxis::LeftY, -1.f},  // pushed down
        {SDL_CONTROLLER_AXIS_RIGHTY, -16384, GamepadAxis::RightY, 0.5f},
        {SDL_CONTROLLER_AXIS_RIGHTX, 0, GamepadAxis::RightX, 0.f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, GamepadAxis::RightTrigger, 1.f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, GamepadAxis::LeftTrigger, 0.5f},
    };
    for (const auto& c : cases) {
        const GamepadAxis axis = GameControllers::AxisFromSdl(c.sdlAxis);
        EXPECT_EQ(axis, c.axis) << c.sdlAxis;
        // The converted axis is passed along because the sign depends on it. The tolerance accepts
        // a division by 32767 or by 32768: 16384 gives 0.500015 or 0.5.
        EXPECT_NEAR(GameControllers::AxisValue(axis, c.value), c.expected, 1e-4f)
            << c.sdlAxis << " " << c.value;
    }
}

TEST(GameControllers, ButtonAndStickEventsReachInputAndOthersAreLeftAlone) {
    // Input is static, so it is reset here and again at the end, to keep held buttons and stick
    // values from crossing between tests.
    Input::Reset();
    GameControllers controllers;
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // The frame begins before the event is handled, so the press belongs to the frame in which
    // GetGamepadButtonDown is asked.
    Input::BeginFrame();
    EXPECT_TRUE(controllers.Handle(event));
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    // Only the type changes; cbutton.button still names the A button from the press.
    event.type = SDL_CONTROLLERBUTTONUP;
    Input::BeginFrame();
    EXPECT_TRUE(controllers.Handle(event));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));

    // SDL_Event is a union, so the button's bytes are cleared before the axis fields are written
    // over the same storage.
    event = {};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    event.caxis.value = -32768;
    EXPECT_TRUE(controllers.Handle(event));
    // The comparison allows only a few rounding steps, so -32768 must come out as 1; dividing it
    // by 32767 alone would give about 1.00003.
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY), 1.f) << "pushed up";

    event = {};
    event.type = SDL_KEYDOWN;
    EXPECT_FALSE(controllers.Handle(event));
    // No device was ever opened, yet the button and stick events above were handled: Handle does
    // not depend on an open controller.
    EXPECT_FALSE(controllers.isOpen());
    Input::Reset();
}

}  // namespace
