/*
 * Drains SDL's event queue into the engine's input and focus state. Poll passes each event to
 * Handle, which drops everything but a quit while input feeding is off, offers the rest to the
 * controllers first and then sends what they leave to the key, mouse, touch or focus handler.
 * Mouse and finger positions take different routes to the same bottom-left pixel space, because
 * SDL gives the first in window points and the second as fractions.
 */
#include "app/SdlEventPump.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"

using engine::Input;
using engine::Key;

namespace {

// Window coordinates (top-left origin, in window points) to drawable pixels, bottom-left.
engine::Vector2 ToScreen(SDL_Window* window, float x, float y) {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    // On a high-density display the drawable has more pixels than the window has points. With a
    // 1280 x 720 window drawn at 2560 x 1440 both scales are 2, so the point (100, 50) becomes
    // (200, 1340). A zero size falls back to a scale of 1 instead of dividing by zero.
    const float sx = w > 0 ? static_cast<float>(pw) / w : 1.f;
    const float sy = h > 0 ? static_cast<float>(ph) / h : 1.f;
    return {x * sx, static_cast<float>(ph) - y * sy};
}

Key KeyFromSdl(SDL_Keycode code) {
    // SDL's letter codes are consecutive, so the offset carries over: SDLK_d is 3 past SDLK_a and
    // gives Key::A + 3. This, like the digits and F1 to F12 below, needs the matching Key values
    // to stay consecutive and in the same order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    // Keys outside the three runs above. Several codes may share one Key: both Enter keys give
    // Key::Enter, and the Back and Pause keys act as Escape.
    static constexpr std::array<std::pair<SDL_Keycode, Key>, 14> kOthers = {{
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_PAUSE, Key::Escape},
    }};
    for (const auto& [sdl, key] : kOthers) {
        if (sdl == code) return key;
    }
    return Key::Unknown;
}

}  // namespace

SdlEventPump::SdlEventPump() {
    // Fingers are fed as touches; SDL's imitation mouse would count each tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SdlEventPump::~SdlEventPump() = default;

void SdlEventPump::Poll(SDL_Window* window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, window);
}

void SdlEventPump::Handle(const SDL_Event& event, SDL_Window* window) {
    if (!feedsInput_ && event.type != SDL_QUIT) return;
    // An event the controllers report as handled stops here and never reaches the switch.
    if (controllers_.Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT: engine::Application::Quit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            // Without a window there is no size to scale positions by, so mouse and touch events
            // are dropped, the wheel included; keys and focus changes still pass.
            if (window) HandleMouse(event, window);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (window) HandleTouch(event.tfinger, window);
            break;
        case SDL_WINDOWEVENT:
            // Keys and buttons held when the window lost focus would otherwise stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Reset();
            HandleFocus(event.window.event);
            break;
        default: break;
    }
}

void SdlEventPump::HandleFocus(Uint8 windowEvent) {
    // A minimised or unfocused window pauses a run; coming back does not resume it.
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: engine::Application::SetFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: engine::Application::SetFocused(true); break;
        default: break;
    }
}

void SdlEventPump::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    const Key mapped = KeyFromSdl(key.keysym.sym);
    // A held key keeps sending SDL_KEYDOWN with repeat set; skipping those leaves one state change
    // for each press.
    if (mapped != Key::Unknown && !key.repeat) Input::SetKey(mapped, down);
}

void SdlEventPump::HandleMouse(const SDL_Event& event, SDL_Window* window) {
    if (event.type == SDL_MOUSEWHEEL) {
        Input::AddScrollDelta({event.wheel.preciseX, event.wheel.preciseY});
        return;
    }
    // Motion and button events both keep this field in the same place, so one read through
    // event.motion serves either type.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        const engine::Vector2 at =
            ToScreen(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        Input::SetPointerPosition(at.x, at.y);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const engine::Vector2 at =
        ToScreen(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    Input::SetPointer(at.x, at.y, event.type == SDL_MOUSEBUTTONDOWN);
}

void SdlEventPump::HandleTouch(const SDL_TouchFingerEvent& finger, SDL_Window* window) {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    // Finger positions come as 0..1 of the window, top-left origin.
    const float x = finger.x * static_cast<float>(pw);
    // The vertical axis is flipped before scaling: a finger at 0.25 from the top of 720 pixels
    // lands at 540 from the bottom.
    const float y = (1.f - finger.y) * static_cast<float>(ph);
    Input::SetTouch(static_cast<int>(finger.fingerId), x, y, finger.type != SDL_FINGERUP);
}

void SdlEventPump::ToggleFullscreen(SDL_Window* window) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of more than one bit and shares one with plain
    // SDL_WINDOW_FULLSCREEN, so the whole mask is compared, not just tested for non-zero.
    const bool fullscreen =
        (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::Warning(std::string("Fullscreen could not be toggled: ") + SDL_GetError());
    }
}
