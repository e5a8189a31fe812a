#pragma once
// Moves an enemy straight toward the player at a fixed speed. It has no frame step of its
// own: the owning enemy calls FollowPlayer from its frame step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player;

class EnemyMovement : public engine::Component {
public:
    // Authored: world units per second.
    float moveSpeed = 1.f;

    void StorePlayer(Player& player);
    // One frame of movement toward the stored player (none before StorePlayer).
    void FollowPlayer();

    const engine::Ref<Player>& player() const { return player_; }

private:
    engine::Ref<Player> player_;
};
