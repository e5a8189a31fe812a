#include "game/feedback/HapticFeedback.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/menu/SettingsManager.h"
#include "game/weapons/RangeWeapon.h"

void HapticFeedback::Awake() {
    shotConnection_ = RangeWeapon::onBulletShot.Connect([this] { Vibrate(); });
}

bool HapticFeedback::IsVibrationOn() {
    return engine::PlayerPrefs::GetInt(SettingsManager::vibrateKey, 0) == 0;
}

void HapticFeedback::Vibrate() {
    // A player who switched vibration off expects none, so the switch is honoured here.
    if (IsVibrationOn()) engine::Haptics::LightPulse();
}
