#pragma once
// A scene for weapon tests: the game's physics layers, a player (enemies look for one), enemies
// that stand still where they are put, and weapons made from test assets through the game's
// own templates and animations.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"
#include "engine/testing/SceneHarness.h"
#include "game/enemies/Enemy.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/WeaponDataSO.h"

namespace engine {
class AudioSource;
}
class PlayerStatsManager;
class Weapon;

// Counts the plays of a source, sampled once a frame: a play starts the clip from its
// beginning, so the source begins playing or its time goes back. A sound that plays when the
// count begins is not counted.
struct SoundPlays {
    explicit SoundPlays(const engine::AudioSource& watched);
    void Sample();

    const engine::AudioSource& source;
    int count = 0;
    std::vector<float> pitches;  // the source's pitch at each play

private:
    bool wasPlaying_ = false;
    float lastTime_ = 0.f;
};

class WeaponFixture : public ::testing::Test {
protected:
    WeaponFixture();

    struct Hit {
        int damage;
        engine::Vector2 position;
        bool critical;
    };

    // Level-0 assets: a sword (1 attack per second, range 2.5, a 0.5 x 1.2 hit box 0.8 up the
    // blade) and a pistol (2 shots per second, range 5, bullets at 14 units per second).
    static WeaponDataSO::Authored Sword();
    static WeaponDataSO::Authored Pistol();
    // Keeps the asset alive for the test, as the content store does for the game.
    const WeaponDataSO& Asset(WeaponDataSO::Authored authored);

    // A standing enemy whose body circle is on the enemy layer, awake after the next frame.
    Enemy& AddEnemy(engine::Vector2 position, float radius = 0.3f, int health = 100000);
    // A weapon from the asset's template at a world position, at a level.
    Weapon& AddWeapon(const WeaponDataSO& data, engine::Vector2 position, int level = 0);
    // A stat manager whose character has these base stats (the rest 0).
    PlayerStatsManager& AddStats(const CharacterDataSO::Authored& character);

    static int DamageTaken(const Enemy& enemy) { return enemy.maxHealth - enemy.health(); }
    // Sound effects on or off, as the settings announce them to the scene's audio manager
    // (made on the first call). Without a call, weapons stay silent.
    void SetSoundEffects(bool on);
    // Puts an enemy elsewhere; physics queries see it there after the next physics step.
    static void Move(Enemy& enemy, engine::Vector2 position);

    engine::testing::SceneHarness h{7};
    std::vector<Hit> hits;  // every Enemy::onDamageTaken, in order
    struct WeaponHit {
        std::string weapon;
        int damage;
        bool operator==(const WeaponHit&) const = default;
    };
    std::vector<WeaponHit> weaponHits;  // every Weapon::onEnemyHit, in order

private:
    std::deque<WeaponDataSO> assets_;
    std::deque<CharacterDataSO> characters_;
    engine::Connection hitConnection_;
    engine::Connection weaponHitConnection_;
};
