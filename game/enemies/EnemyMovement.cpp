/*
 * FollowPlayer scales moveSpeed by the frame's time, so the pace does not depend on the frame
 * rate, and it reads the player's position anew on each call.
 */
#include "game/enemies/EnemyMovement.h"

#include "engine/core/Time.h"
#include "game/player/Player.h"

void EnemyMovement::StorePlayer(Player& player) { player_ = engine::Ref<Player>(player); }

void EnemyMovement::FollowPlayer() {
    if (!player_) return;
    const engine::Vector3 position = transform().position();
    const engine::Vector2 toPlayer = engine::ToVector2(player_->transform().position() - position);
    const engine::Vector2 direction = engine::Normalized(toPlayer);
    const engine::Vector2 step = direction * moveSpeed * engine::Time::deltaTime();
    // The z is written as 0, whatever it was before.
    transform().SetPosition(engine::Vector3(position.x + step.x, position.y + step.y, 0.f));
}
