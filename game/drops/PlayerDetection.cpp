/*
 * Narrows the player's trigger contacts to collectables touching the pickup circle, then hands
 * each one the player to collect it.
 */
#include "game/drops/PlayerDetection.h"

#include "game/drops/ICollectable.h"
#include "game/player/Player.h"

void PlayerDetection::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* collectable = other.GetComponent<ICollectable>();
    if (!collectable || !collectableCollider || !other.IsTouching(*collectableCollider)) return;
    if (Player* player = GetComponent<Player>()) collectable->Collect(*player);
}
