#pragma once
// Reads an enemy kind file (content/Data/Enemies/*.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/EnemyData.h"

class EnemyParser {
public:
    EnemyParser() = delete;

    // Fields of every kind: Name, Prefab ("MeleeEnemy", "RangeEnemy" or "Zoomby"), Sprite,
    // size, maxHealth, colliderRadius, playerDetectionRadius, moveSpeed, damage,
    // attackFrequency, particleColors, gizmos (optional, false). RangeEnemy and Zoomby add bullet {sprite,
    // moveSpeed, angularSpeed, radius}; Zoomby adds maxIdleDuration, attackShots, attackShotInterval.
    static std::optional<EnemyData> Parse(ContentFields& fields);
};
