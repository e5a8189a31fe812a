#pragma once
// A light haptic pulse on every shot of a player's range weapon (a controller's rumble on the
// desktop), unless the player turned vibration off in the settings.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class HapticFeedback : public engine::Component {
public:
    // True while the settings' vibration switch shows ON. The preference holds 1 after a
    // press that left it OFF; absent or 0 is ON.
    static bool IsVibrationOn();

    void Awake() override;

private:
    void Vibrate();

    engine::Connection shotConnection_;
};
