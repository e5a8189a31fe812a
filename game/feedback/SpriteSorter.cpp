#include "game/feedback/SpriteSorter.h"

#include "engine/render/SpriteRenderer.h"

int SpriteSorter::OrderAt(float y) { return -static_cast<int>(10.f * y); }

void SpriteSorter::Update() {
    const int order = OrderAt(transform().position().y);
    if (order == sortedOrder_ && sorted_.SameTargetAs(spriteRenderer)) return;
    if (!spriteRenderer) return;
    spriteRenderer->sortingOrder = order;
    sorted_ = spriteRenderer;
    sortedOrder_ = order;
}
