#include "game/feedback/SpriteSorter.h"

#include "engine/render/SpriteRenderer.h"

int SpriteSorter::OrderAt(float y) { return -static_cast<int>(10.f * y); }

void SpriteSorter::Update() {
    if (spriteRenderer) spriteRenderer->sortingOrder = OrderAt(transform().position().y);
}
