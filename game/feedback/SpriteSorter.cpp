/*
 * Writes a sprite's sorting order only when the object's height moves it to another step.
 */
#include "game/feedback/SpriteSorter.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"

// A height of 1.27 gives -12 and -0.5 gives 5, so the lower object has the larger order.
int SpriteSorter::OrderAt(float y) { return -static_cast<int>(10.f * y); }

void SpriteSorter::SetSpriteRenderer(engine::Ref<engine::SpriteRenderer> sprite) {
    spriteRenderer_ = std::move(sprite);
    // The sprite sorted last still has its order and needs no write; for another one, kUnsorted
    // forces a write in the next Update.
    heldOrder_ = spriteRenderer_.SameTargetAs(sorted_) ? sortedOrder_ : kUnsorted;
}

void SpriteSorter::Update() {
    const int order = OrderAt(transform().position().y);
    if (order == heldOrder_) return;
    if (!spriteRenderer_) return;
    spriteRenderer_->sortingOrder = order;
    sorted_ = spriteRenderer_;
    sortedOrder_ = order;
    heldOrder_ = order;
}
