#pragma once
// GameControllers: the game controller side of SDL's events. It opens the first controller
// plugged in (one player, one pad; Haptics rumbles it) and turns its buttons and sticks into
// engine::Input, sticks scaled to -1..1 with up positive. The app hands it every SDL event.
#include "engine/ui/Input.h"

// SDL's types, named here so this header needs no SDL include.
union SDL_Event;
struct _SDL_GameController;

namespace engine {

class GameControllers {
public:
    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Takes a controller event (a device added or removed, a stick or trigger moved, a
    // button); false for every other event, which it leaves alone.
    bool Handle(const SDL_Event& event);
    bool isOpen() const { return controller_ != nullptr; }

    // SDL's button (SDL_GameControllerButton) as the engine's; Count for one the game has no use for.
    static GamepadButton ButtonFromSdl(int sdlButton);
    // SDL's axis (SDL_GameControllerAxis) as the engine's; Count for an unknown one.
    static GamepadAxis AxisFromSdl(int sdlAxis);
    // SDL's raw axis value (-32768..32767, down positive on the sticks) as the engine's.
    static float AxisValue(GamepadAxis axis, int sdlValue);

private:
    void Open(int deviceIndex);
    void Close(int instanceId);

    _SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
