/*
 * Owns at most one open SDL controller and passes its input on to Input. Handle sorts the events:
 * device events go to Open and Close, which keep the handle, Haptics and the connected flag in
 * step, while axis and button events pass through the static conversions to Input.
 */
#include "engine/platform/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

namespace engine {

GameControllers::~GameControllers() {
    if (!controller_) return;
    // Haptics holds the same raw pointer, so it is cleared before the handle is closed; otherwise
    // a later pulse would rumble a freed controller.
    Haptics::SetController(nullptr);
    SDL_GameControllerClose(controller_);
}

bool GameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        // SDL puts a device index in "which" for an added event but an instance id for a removed
        // one, hence the different parameters of Open and Close.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERAXISMOTION: {
            const GamepadAxis axis = AxisFromSdl(event.caxis.axis);
            Input::SetGamepadAxis(axis, AxisValue(axis, event.caxis.value));
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Input::SetGamepadButton(ButtonFromSdl(event.cbutton.button),
                                    event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default: return false;
    }
}

// Buttons are matched by position, not by label: SDL's A is the bottom button, so it becomes
// South.
GamepadButton GameControllers::ButtonFromSdl(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
        default: return GamepadButton::Count;
    }
}

GamepadAxis GameControllers::AxisFromSdl(int sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return GamepadAxis::Count;
    }
}

float GameControllers::AxisValue(GamepadAxis axis, int sdlValue) {
    // The negative side reaches one step further: -32768 / 32767 is about -1.00003, which the
    // clamp brings back to -1.
    const float value = std::clamp(static_cast<float>(sdlValue) / 32767.f, -1.f, 1.f);
    // SDL counts down as positive on the sticks; the game counts up.
    return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

void GameControllers::Open(int deviceIndex) {
    if (controller_) return;  // one player, one pad
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (!controller_) {
        Log::Warning(std::string("Game controller could not be opened: ") + SDL_GetError());
        return;
    }
    Haptics::SetController(controller_);
    Input::SetGamepadConnected(true);
    const char* name = SDL_GameControllerName(controller_);
    // SDL may return a null name, and a std::string must not be built from a null pointer.
    Log::Info(std::string("Game controller: ") + (name ? name : "unnamed"));
}

void GameControllers::Close(int instanceId) {
    // Removing a pad other than the open one leaves everything as it is. The null test comes first
    // because there is no joystick to ask without a controller.
    if (!controller_ || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != instanceId)
        return;
    Haptics::SetController(nullptr);
    SDL_GameControllerClose(controller_);
    // A null handle lets the next added event open a controller and keeps the destructor from
    // closing this one twice.
    controller_ = nullptr;
    Input::SetGamepadConnected(false);
}

}  // namespace engine
