#pragma once
// Enemy templates made from the authored enemy kinds (content/Data/Enemies/*.json). Every
// enemy is a kinematic trigger body on the Enemy layer, switched on when its spawn marker
// has pulsed; its picture is the child "Body", its marker "Spawn Indicator", its death
// burst "Pass Away Particles". Range enemies and the boss shoot pooled bullets from
// "Shooting Point"; the boss adds its animator and a health bar on its own canvas.
#include "engine/core/Prefab.h"

class Enemy;
class EnemyBullet;
struct EnemyData;

class EnemyTemplates {
public:
    static constexpr const char* kSpawnMarkerSprite = "Effects/Spawn Marker";

    // A template building one enemy of this kind. The data must outlive the template
    // (content data lives for the whole process).
    static engine::Prefab<Enemy> Make(const EnemyData& data);
    // The bullet of a shooting kind.
    static engine::Prefab<EnemyBullet> MakeBullet(const EnemyData& data);
};
