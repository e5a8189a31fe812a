#pragma once
// Enemy templates made from the authored enemy kinds. For now an enemy is its picture and
// its Enemy component; the behaviours of each kind join it with the enemy issue.
#include "engine/core/Prefab.h"

class Enemy;
struct EnemyData;

class EnemyTemplates {
public:
    // A template building one enemy of this kind. The data must outlive the template
    // (content data lives for the whole process).
    static engine::Prefab<Enemy> Make(const EnemyData& data);
};
