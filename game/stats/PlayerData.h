#pragma once
// The player's authored body and base values, from content/Data/Player.json.
struct PlayerData {
    int baseMaxHealth = 20;  // maximum health before stats
    float baseMoveSpeed =
        2.f;  // factor before stats: velocity = stick (up to 128) × factor × 0.02, so 2 walks 5.12 units/s
    float colliderRadius = 0.4f;  // body circle, world units (enemy bullets must not skip it)
};
