#pragma once
// The options a player sets for comfort: the music and effects volumes, screen shake, damage
// numbers, reduced flashing and the interface scale. They live in the player preferences
// (prefs.json, beside the vibration switch), never in the save file, and each getter reads
// the stored value, so a change takes effect wherever it is next asked.
//
// A stored value of the wrong kind or outside its range is refused: a warning names the
// preferences file and the key, the key is removed (the next save writes the file without
// it) and the default is used, while every other option keeps its value. Setters clamp a
// value into its range and raise onChanged when a stored value changed.
#include <string>

#include "engine/core/Event.h"

class PlayerOptions {
public:
    static constexpr const char* musicVolumeKey = "MusicVolume";
    static constexpr const char* effectsVolumeKey = "EffectsVolume";
    static constexpr const char* screenShakeKey = "ScreenShake";
    static constexpr const char* damageNumbersKey = "DamageNumbers";
    static constexpr const char* reducedFlashingKey = "ReducedFlashing";
    static constexpr const char* interfaceScaleKey = "InterfaceScale";

    static constexpr float kMinInterfaceScale = 0.75f;
    static constexpr float kMaxInterfaceScale = 1.5f;

    // Raised after a setter changed an option.
    static inline engine::Event<> onChanged;

    PlayerOptions() = delete;

    // 0..1, full by default.
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);
    // On by default.
    static bool ScreenShake();
    static void SetScreenShake(bool on);
    static bool DamageNumbers();
    static void SetDamageNumbers(bool on);
    // Off by default. Every flash of the game asks this before it shows: while it is on there is
    // no white flash (hits, the hero hurt, muzzle flashes) and no pulsing red screen edge.
    static bool ReducedFlashing();
    static void SetReducedFlashing(bool on);
    // kMinInterfaceScale..kMaxInterfaceScale, 1 by default: the size of the whole interface.
    static float InterfaceScale();
    static void SetInterfaceScale(float scale);

private:
    static float ReadNumber(const char* key, float min, float max, float fallback);
    static bool ReadSwitch(const char* key, bool fallback);
    static void StoreNumber(const char* key, float value, float min, float max);
    static void StoreSwitch(const char* key, bool on);
    // Logs why the stored value of the key is refused and removes it.
    static void Refuse(const char* key, const std::string& problem, const std::string& fallback);
};
