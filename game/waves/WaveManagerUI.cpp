/*
 * Copies ready-made strings into the panel's labels, leaving out a label that isn't assigned.
 */
#include "game/waves/WaveManagerUI.h"

void WaveManagerUI::UpdateWaveText(const std::string& waveString) {
    if (waveText) waveText->text = waveString;
}

void WaveManagerUI::UpdateTimerText(const std::string& timerString) {
    if (timerText) timerText->text = timerString;
}
