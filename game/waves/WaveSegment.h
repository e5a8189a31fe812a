#pragma once
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

class Enemy;

// One stream of spawns inside a wave.
struct WaveSegment {
    // Start (x) and end (y) of the window, in percent of the wave duration.
    engine::Vector2 tStartEnd{0.f, 100.f};
    // Spawns per second while the window is open.
    float spawnFrequency = 1.f;
    engine::Prefab<Enemy> prefab;
    // Spawn a single enemy in the window instead of a stream.
    bool spawnOnce = false;
    // The segment brings a boss (the game warns before it comes).
    bool boss = false;
};
