#pragma once
// Keeps a sprite's drawing order in step with its object's height, so that what stands
// lower on the floor is drawn in front: order = -(10 x world y, truncated toward zero).
// Sits on the object whose position is its feet (the player, an enemy, a drop), not on a
// picture that hops.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class SpriteSorter : public engine::Component {
public:
    // The sprite kept in order (none at first).
    const engine::Ref<engine::SpriteRenderer>& spriteRenderer() const { return spriteRenderer_; }
    // Hands the sorter a sprite: one it did not sort last takes its order at the next frame
    // step, wherever the sorter stands.
    void SetSpriteRenderer(engine::Ref<engine::SpriteRenderer> sprite);

    // The order of a sprite standing at height y.
    static int OrderAt(float y);

    void Update() override;

private:
    // Stands for "the sprite held is not the one sorted last": no height gives it (the
    // largest order a float height gives is 127 below it).
    static constexpr int kUnsorted = std::numeric_limits<int>::max();

    // The order the sprite held now was given, or kUnsorted: declared first, it fills the
    // last bytes of the component's own cache line, which the update pass reads anyway, so a
    // sorter whose object stays within one order reads nothing of itself beyond that line
    // (and a crowd standing still or moving less than a tenth of a unit a frame leaves its
    // sprites unread: the sorter is the only one to set their order).
    int heldOrder_ = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    // The sprite last given an order, and that order.
    engine::Ref<engine::SpriteRenderer> sorted_;
    int sortedOrder_ = 0;
};
