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

private:
    // The sprite last given an order, and that order: a crowd standing still or moving less
    // than a tenth of a unit a frame leaves its sprites unread (the sorter is the only one to
    // set their order).
    engine::Ref<engine::SpriteRenderer> sorted_;
    int sortedOrder_ = 0;
};
