#pragma once
// SdlEventPump: turns the window's SDL events into engine::Input state, each frame.
// Mouse and touch positions become screen pixels with the origin at the bottom-left; the
// game controller's events go to engine::GameControllers. A window close becomes
// Application::Quit.
#include <SDL.h>

#include "engine/platform/GameControllers.h"

class SdlEventPump {
public:
    SdlEventPump();
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every pending event. window may be null (no window: only quit and devices).
    void Poll(SDL_Window* window);
    // false: only a window close is handled; the input, focus and devices are left alone (a
    // replay gives the recorded ones).
    void SetFeedsInput(bool feeds) { feedsInput_ = feeds; }
    // Between a window and the whole screen (the F11 key).
    static void ToggleFullscreen(SDL_Window* window);

private:
    void Handle(const SDL_Event& event, SDL_Window* window);
    void HandleKey(const SDL_KeyboardEvent& key);
    static void HandleFocus(Uint8 windowEvent);
    void HandleMouse(const SDL_Event& event, SDL_Window* window);
    void HandleTouch(const SDL_TouchFingerEvent& finger, SDL_Window* window);

    bool feedsInput_ = true;
    engine::GameControllers controllers_;
};
