#pragma once
// RunFingerprint: what state a run ended in, as one digest and in words, so two runs can be
// compared: the frames and the game time, the wave, its timer, the player's health, level and
// experience, the coins and gems, the enemies defeated, where the player stands and where the
// enemies are. The run's values are those of the last moment a run was on (from the first
// wave to its end panel), so a run that ended back on the menu still tells how it went. Sample once a frame,
// after it ran.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector.h"

class RunFingerprint {
public:
    RunFingerprint();

    void Sample(engine::Scene& scene);
    // 16 hexadecimal digits over every value exactly as it is.
    std::string Digest() const;
    // The values, rounded, for a person.
    std::string Text() const;

private:
    struct Values {
        long long frames = 0;
        double gameTime = 0.0;
        int wave = 0;
        float waveTimer = 0.f;
        float health = 0.f;
        float maxHealth = 0.f;
        int level = 0;
        int experience = 0;
        int coins = 0;
        int gems = 0;
        int kills = 0;
        engine::Vector2 player{0.f, 0.f};
        int enemies = 0;
        engine::Vector2 enemiesCentre{0.f, 0.f};
    };
    void SampleArena(engine::Scene& scene);
    std::string Exact() const;

    Values values_;
    engine::Connection killConnection_;
};
