/*
 * Answers level colours from the palette of the one live holder, which claims the static instance
 * in Awake and gives it up in OnDestroy. Lookups outside that span log an error and yield white.
 */
#include "game/stats/ColorHolder.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "game/utilities/Singleton.h"

void ColorHolder::Awake() { singleton::Claim(instance, *this); }

void ColorHolder::OnDestroy() { singleton::Release(instance, *this); }

const PaletteSO* ColorHolder::LivePalette() {
    if (instance && instance->palette) return instance->palette;
    engine::Log::Error("No palette in the ColorHolder, level colours fall back to white");
    return nullptr;
}

// Expects any level: with four colours, 7 picks entry 3 and -1 picks entry 0. The empty check must
// come first, since last would otherwise be -1.
engine::Color ColorHolder::Pick(const std::vector<engine::Color>& colors, int level) {
    if (colors.empty()) {
        engine::Log::Error("The palette has no colour for levels, using white");
        return engine::Color::white();
    }
    const int last = static_cast<int>(colors.size()) - 1;
    return colors[static_cast<size_t>(engine::Mathf::Clamp(level, 0, last))];
}

engine::Color ColorHolder::GetColor(int level) {
    const PaletteSO* live = LivePalette();
    return live ? Pick(live->LevelColors(), level) : engine::Color::white();
}

engine::Color ColorHolder::GetOutlineColor(int level) {
    const PaletteSO* live = LivePalette();
    return live ? Pick(live->LevelOutlineColors(), level) : engine::Color::white();
}
