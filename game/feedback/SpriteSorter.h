#pragma once
// Keeps a sprite's drawing order in step with its object's height, so that what stands
// lower on the floor is drawn in front: order = -(10 x world y, truncated toward zero).
// Sits on the object whose position is its feet (the player, an enemy, a drop), not on a
// picture that hops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class SpriteSorter : public engine::Component {
public:
    // Authored
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // The order of a sprite standing at height y.
    static int OrderAt(float y);

    void Update() override;
};
