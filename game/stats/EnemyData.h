#pragma once
// The authored values of one enemy kind, from content/Data/Enemies/<Name>.json. The enemy
// templates are built from these; waves name enemy kinds by Name.
#include <string>
#include <vector>

#include "engine/core/Color.h"

enum class EnemyKind {
    Melee,  // "MeleeEnemy": walks into the player and strikes
    Range,  // "RangeEnemy": stops at its radius and shoots
    Boss,   // "Zoomby": idles, walks to a point and fires a turning fan of bullets
};

struct EnemyData {
    struct Bullet {
        std::string sprite;
        float moveSpeed = 0.f;     // world units per second
        float angularSpeed = 0.f;  // spin, degrees per second
        float radius = 0.f;        // trigger circle, world units
    };

    std::string Name;
    std::string Prefab;  // template name: "MeleeEnemy", "RangeEnemy" or "Zoomby"
    EnemyKind kind = EnemyKind::Melee;
    std::string Sprite;
    float size = 1.f;  // drawn height of the sprite, world units
    int maxHealth = 1;
    float colliderRadius = 0.5f;                // body trigger circle, world units
    float playerDetectionRadius = 1.f;          // attack range, world units
    float moveSpeed = 1.f;                      // world units per second
    int damage = 1;                             // per strike or per bullet
    float attackFrequency = 1.f;                // strikes or shots per second
    std::vector<engine::Color> particleColors;  // death burst colours
    bool gizmos = false;                        // draws the attack radius in play (debugging)
    Bullet bullet;                              // RangeEnemy and Zoomby
    float maxIdleDuration = 1.f;                // Zoomby: longest idle period, seconds (at least 1)
    int attackShots = 8;                        // Zoomby: shots in one attack animation
    float attackShotInterval = 0.25f;           // Zoomby: seconds between those shots

    // The template kinds content may name, e.g. "RangeEnemy" -> Range.
    static bool TryGetKind(const std::string& templateName, EnemyKind& kind);
    static const std::vector<std::string>& KnownTemplates();
};
