#pragma once
// The stage's waves, from content/Data/Waves.json. Every wave lasts waveDuration seconds;
// each segment spawns one enemy kind (named as in content/Data/Enemies/) during a window
// given in percent of the wave.
#include <string>
#include <vector>

#include "engine/core/Vector.h"

struct WaveSegmentData {
    engine::Vector2 tStartEnd{0.f, 100.f};  // window start (x) and end (y), percent of the wave
    float spawnFrequency = 0.f;             // spawns per second while the window is open
    std::string prefab;                     // enemy kind name
    bool spawnOnce = false;                 // one enemy in the window instead of a stream
};

struct WaveData {
    std::string name;  // for authors only; the game never shows it
    std::vector<WaveSegmentData> segments;
};

struct StageData {
    float waveDuration = 20.f;  // seconds, the same for every wave
    std::vector<WaveData> waves;
};
