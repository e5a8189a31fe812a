#pragma once
// The player's pickup circle at work: whatever collectable the circle touches is collected
// (candy and cash fly in, a chest is taken). Sits on the player's object, which hears the
// contacts of all its colliders; only those of the pickup circle count.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"

class PlayerDetection : public engine::Component {
public:
    // Authored: the pickup circle (a trigger on a child of the player).
    engine::Ref<engine::CircleCollider2D> collectableCollider;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
