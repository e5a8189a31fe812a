/*
 * Removes an enemy by asking its scene to destroy the whole game object.
 */
#include "game/enemy/Enemy.h"

#include "engine/core/Scene.h"

void Enemy::PassAwayAfterWave() { scene().Destroy(gameObject()); }
