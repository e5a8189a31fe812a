#include "engine/platform/Haptics.h"

#include <SDL.h>

namespace engine {

void Haptics::LightPulse() {
    ++pulseCount_;
    if (!controller_) return;
    constexpr auto strength = static_cast<Uint16>(kLightStrength * 0xFFFF);
    // A controller without motors answers -1; a pulse is only a courtesy, so that is fine.
    SDL_GameControllerRumble(controller_, strength, strength, kLightMilliseconds);
}

}  // namespace engine
