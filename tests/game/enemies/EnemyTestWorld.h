#pragma once
// A small world for enemy tests: a player with plenty of health (so hits can be counted by
// the health it lost) and enemies made by the real templates from values given here.
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/testing/SceneHarness.h"
#include "game/stats/EnemyData.h"

class Enemy;
class Player;
class PlayerHealth;

class EnemyTestWorld {
public:
    static constexpr float kPlayerHealth = 1000.f;
    // One frame of 0.02 s, the step most tests run at.
    static constexpr float kFrame = 0.02f;

    EnemyTestWorld();

    engine::testing::SceneHarness& harness() { return harness_; }
    engine::Scene& scene() { return harness_.scene(); }

    // The player at position; withBody adds its dynamic body circle (bullets need it).
    Player& MakePlayer(engine::Vector2 position, bool withBody = false);
    float HealthLost() const;

    // Authored values of a kind with every field set to something plain; tests change the
    // fields they are about. The data lives as long as the world.
    EnemyData& Kind(EnemyKind kind);
    // The same values, for a test that keeps the data itself.
    static std::unique_ptr<EnemyData> PlainKind(EnemyKind kind);
    // An enemy of the kind made by its template at position, awoken.
    Enemy& Spawn(const EnemyData& kind, engine::Vector2 position);
    template <class T>
    T& Spawn(const EnemyData& kind, engine::Vector2 position) {
        return static_cast<T&>(Spawn(kind, position));
    }

    // Frames of kFrame until the spawn marker has finished pulsing.
    void FinishSpawning();
    void Step(int frames = 1) { harness_.Step(frames, kFrame); }
    void StepSeconds(float seconds) { harness_.StepSeconds(seconds, kFrame); }

private:
    engine::testing::SceneHarness harness_;
    Player* player_ = nullptr;
    PlayerHealth* health_ = nullptr;
    std::vector<std::unique_ptr<EnemyData>> kinds_;
};
