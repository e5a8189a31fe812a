#pragma once
// One finished run as the run history keeps it.
#include <string>

struct RunRecord {
    std::string character;
    std::string startingWeapon;
    bool stageComplete = false;  // all waves survived; otherwise the player fell
    int wavesSurvived = 0;
    int waveCount = 0;  // waves of the stage
    float secondsSurvived = 0.f;
    int enemiesDefeated = 0;
    int levelReached = 1;
    std::string finishedAt;  // local time, "2026-05-04 18:30"

    // More waves survived is better; among equal waves, the longer run.
    bool IsBetterThan(const RunRecord& other) const {
        if (wavesSurvived != other.wavesSurvived) return wavesSurvived > other.wavesSurvived;
        return secondsSurvived > other.secondsSurvived;
    }
};
