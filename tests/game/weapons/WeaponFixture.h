#pragma once
// A scene for weapon tests: the game's physics layers, a player (enemies look for one), enemies
// that stand still where they are put, and weapons made from test assets through the game's
// own templates and animations.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"
#include "engine/testing/SceneHarness.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/enemies/Enemy.h"

class PlayerStatsManager;
class Weapon;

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
    // Puts an enemy elsewhere; physics queries see it there after the next physics step.
    static void Move(Enemy& enemy, engine::Vector2 position);

    engine::testing::SceneHarness h{7};
    std::vector<Hit> hits;  // every Enemy::onDamageTaken, in order

private:
    std::deque<WeaponDataSO> assets_;
    std::deque<CharacterDataSO> characters_;
    engine::Connection hitConnection_;
};
