#pragma once
// The game's physics layers and which of them may touch.
//   Player        the player's body circle (solid against walls) and its pickup circle
//   Enemy         enemy bodies (kinematic triggers)
//   PlayerBullet  bullets of the player's range weapons
//   EnemyBullet   bullets of range enemies and the boss
//   Drop          candy, cash and chests on the floor
//   Wall          the arena's walls
class PhysicsLayers {
public:
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int PlayerBullet = 10;
    static constexpr int EnemyBullet = 11;
    static constexpr int Drop = 12;
    static constexpr int Wall = 13;

    // Names the layers and sets the collision matrix (process-wide; safe to call again).
    static void Setup();
};
