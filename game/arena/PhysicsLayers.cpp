/*
 * Names the layers and builds the collision matrix by exception: everything is reset first, then
 * the pairs that must not touch are switched off. A pair that is not listed, such as Player with
 * Wall, stays as the reset leaves it, so a new layer needs its own entries here.
 */
#include "game/arena/PhysicsLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

void PhysicsLayers::Setup() {
    engine::LayerMask::SetLayerName(Player, "Player");
    engine::LayerMask::SetLayerName(Enemy, "Enemy");
    engine::LayerMask::SetLayerName(PlayerBullet, "PlayerBullet");
    engine::LayerMask::SetLayerName(EnemyBullet, "EnemyBullet");
    engine::LayerMask::SetLayerName(Drop, "Drop");
    engine::LayerMask::SetLayerName(Wall, "Wall");

    // Has to come before the calls below, or it would undo them. It also lets a repeated Setup
    // start from the same state.
    engine::Physics2D::ResetLayerCollisions();
    // Bullets only meet the side they are fired at; drops only meet the player.
    engine::Physics2D::IgnoreLayerCollision(PlayerBullet, Player);
    engine::Physics2D::IgnoreLayerCollision(PlayerBullet, EnemyBullet);
    engine::Physics2D::IgnoreLayerCollision(PlayerBullet, Drop);
    engine::Physics2D::IgnoreLayerCollision(PlayerBullet, Wall);
    engine::Physics2D::IgnoreLayerCollision(EnemyBullet, Enemy);
    engine::Physics2D::IgnoreLayerCollision(EnemyBullet, Drop);
    engine::Physics2D::IgnoreLayerCollision(EnemyBullet, Wall);
    engine::Physics2D::IgnoreLayerCollision(EnemyBullet, EnemyBullet);
    engine::Physics2D::IgnoreLayerCollision(PlayerBullet, PlayerBullet);
    engine::Physics2D::IgnoreLayerCollision(Drop, Enemy);
    engine::Physics2D::IgnoreLayerCollision(Drop, Wall);
    engine::Physics2D::IgnoreLayerCollision(Drop, Drop);
}
