/*
 * Reads and writes the options straight through PlayerPrefs and keeps no copy of its own. The
 * public getters and setters only fix the key, the range and the default; the private helpers do
 * the work. A getter can change the preferences: a value it cannot accept goes to Refuse, which
 * logs it and deletes the key, so the next read takes the default without another warning. Only
 * the two store helpers raise onChanged, after the new value is set.
 */
#include "game/persistence/PlayerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

// Stands for "not stored as such": no switch is stored as -1, no text as this one.
constexpr int kNoSwitch = -1;
const std::string kNoText = "\x01";

// The shortest text that reads back as the same number (0.75, 1.5, 7).
std::string Number(float value) {
    // 32 characters hold the shortest form of any float, so the conversion cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The stored value as the player would read it in the file.
std::string Shown(const char* key) {
    // The quotes let the warning tell a stored text "1" from the number 1.
    const std::string text = PlayerPrefs::GetString(key, kNoText);
    if (text != kNoText) return "\"" + text + "\"";
    return Number(PlayerPrefs::GetFloat(key));
}

}  // namespace

float PlayerOptions::ReadNumber(const char* key, float min, float max, float fallback) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    // The key exists at this point, so a NaN fallback marks an entry that is no number; it fails
    // the test below and is refused, while an absent key has already returned quietly.
    const float value = PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isfinite(value) && value >= min && value <= max) return value;
    // The message is built before Refuse runs, while the stored value is still there to be shown.
    Refuse(key, Shown(key) + ", not a number from " + Number(min) + " to " + Number(max), Number(fallback));
    return fallback;
}

bool PlayerOptions::ReadSwitch(const char* key, bool fallback) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    const int value = PlayerPrefs::GetInt(key, kNoSwitch);
    // Anything else, such as 2 or the -1 fallback, goes on to be refused.
    if (value == 0 || value == 1) return value == 1;
    Refuse(key, Shown(key) + ", not 0 (off) or 1 (on)", fallback ? "1" : "0");
    return fallback;
}

void PlayerOptions::Refuse(const char* key, const std::string& problem, const std::string& fallback) {
    engine::Log::Warning("Player preferences " + PlayerPrefs::FilePath().string() + ": \"" + key +
                         "\" holds " + problem + "; it was removed and the default " + fallback + " is used");
    PlayerPrefs::DeleteKey(key);
}

void PlayerOptions::StoreNumber(const char* key, float value, float min, float max) {
    // NaN compares false with both limits, so clamp would hand it through; the stored value stays
    // as it is instead.
    if (std::isnan(value)) return;
    const float clamped = std::clamp(value, min, max);
    // The clamped value is compared, so setting 1.4 over a stored 1 in the range 0..1 writes
    // nothing and raises no event. A NaN fallback equals no number, so an entry that is none gets
    // overwritten.
    if (PlayerPrefs::HasKey(key) && PlayerPrefs::GetFloat(key, std::nanf("")) == clamped) return;
    PlayerPrefs::SetFloat(key, clamped);
    onChanged.Invoke();
}

void PlayerOptions::StoreSwitch(const char* key, bool on) {
    // An absent key reads as -1, which matches neither 0 nor 1, so the first store is written and
    // announced even when it equals the default.
    if (PlayerPrefs::GetInt(key, kNoSwitch) == static_cast<int>(on)) return;
    PlayerPrefs::SetInt(key, on ? 1 : 0);
    onChanged.Invoke();
}

float PlayerOptions::MusicVolume() { return ReadNumber(musicVolumeKey, 0.f, 1.f, 1.f); }
void PlayerOptions::SetMusicVolume(float volume) { StoreNumber(musicVolumeKey, volume, 0.f, 1.f); }
float PlayerOptions::EffectsVolume() { return ReadNumber(effectsVolumeKey, 0.f, 1.f, 1.f); }
void PlayerOptions::SetEffectsVolume(float volume) { StoreNumber(effectsVolumeKey, volume, 0.f, 1.f); }
bool PlayerOptions::ScreenShake() { return ReadSwitch(screenShakeKey, true); }
void PlayerOptions::SetScreenShake(bool on) { StoreSwitch(screenShakeKey, on); }
bool PlayerOptions::DamageNumbers() { return ReadSwitch(damageNumbersKey, true); }
void PlayerOptions::SetDamageNumbers(bool on) { StoreSwitch(damageNumbersKey, on); }
bool PlayerOptions::ReducedFlashing() { return ReadSwitch(reducedFlashingKey, false); }
void PlayerOptions::SetReducedFlashing(bool on) { StoreSwitch(reducedFlashingKey, on); }

float PlayerOptions::InterfaceScale() {
    return ReadNumber(interfaceScaleKey, kMinInterfaceScale, kMaxInterfaceScale, 1.f);
}

void PlayerOptions::SetInterfaceScale(float scale) {
    StoreNumber(interfaceScaleKey, scale, kMinInterfaceScale, kMaxInterfaceScale);
}
