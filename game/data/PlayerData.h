#pragma once
// The player's authored body and base values, from content/Data/Player.json.
struct PlayerData {
    int baseMaxHealth = 20;         // maximum health before stats
    float baseMoveSpeed = 250.f;    // speed factor before stats (velocity = stick × factor × step)
    float colliderRadius = 0.4f;    // body circle, world units (enemy bullets must not skip it)
};
