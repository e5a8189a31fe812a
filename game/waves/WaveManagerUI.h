#pragma once
// The wave number and the seconds left, on the game panel.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class WaveManagerUI : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> timerText;

    void UpdateWaveText(const std::string& waveString);
    void UpdateTimerText(const std::string& timerString);
};
