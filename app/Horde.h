#pragma once
// Horde: a crowded run for measuring frames, made in the running main scene. A run starts at
// once with three melee and three range weapons and a player who cannot die; the wave never
// ends and spawns nobody. N enemies of the authored kinds come in, none of which dies (hits
// still land): one in two is a Sour Spitter standing in its shooting range around the player
// (about 2.5 bullets each in flight, which fly through the player), the rest walk toward
// the player from all over the arena. N / 2 drops lie on the floor where enemies would have
// died, away from the player's pickup circle. `candy-horde --horde N` plays it in a window;
// the game-frame benchmark times it.
#include <random>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class Engine;
}

class Enemy;
class WaveManager;

class Horde {
public:
    static constexpr int kSpittersPerEnemy = 2;  // one in two enemies shoots
    static constexpr int kEnemiesPerDrop = 2;    // one drop per two enemies
    static constexpr int kWeaponsPerKind = 3;

    struct Placed {
        engine::Ref<Enemy> enemy;
        engine::Vector3 home;
    };

    explicit Horde(engine::Engine& engine, unsigned seed = 2024) : engine_(engine), random_(seed) {}

    // Once the main scene has run a frame: starts the run and brings the crowd in (runs a few
    // frames of 1/60 s). False when the scene lacks a part or the content an enemy kind.
    bool Raise(int enemies);
    // The walkers go back to where they were placed (the spitters never left theirs).
    void PutWalkersBack();

    // Enemies alive under the wave with their spawn done (body shown, collider on).
    int ActiveEnemies() const;
    int Weapons() const;
    const std::vector<Placed>& walkers() const { return walkers_; }

private:
    void Frame();
    bool StartRun();
    int ArmPlayer();
    bool PlaceEnemies(int count);
    void PlaceDrops(int count);
    engine::Vector3 RingPoint(engine::Vector2 centre);
    engine::Vector3 ArenaPoint();
    static engine::Vector3 Clamped(engine::Vector2 p);
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    engine::Engine& engine_;
    WaveManager* waves_ = nullptr;
    std::vector<Placed> walkers_;
    std::mt19937 random_;
};
