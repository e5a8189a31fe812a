/*
 * Places a sprite's picture in the world and hands it to the render context. Drawing and bounds
 * start from the same local rectangle, built from draw size and pivot and carried through the
 * world matrix, so they agree. Nothing is cached here.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {
// A 2 x 1 picture with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}.
Rect LocalRect(Vector2 size, Vector2 pivot) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
}  // namespace

Vector2 SpriteRenderer::DrawSize() const {
    // Both sides must be positive: (3, 0) falls back to the natural size on both axes.
    if (size.x > 0.f && size.y > 0.f) return size;
    return sprite.empty() ? Vector2(0.f) : SpriteLibrary::WorldSize(sprite);
}

void SpriteRenderer::WorldCorners(Vector2 out[4]) const {
    const Rect local = LocalRect(DrawSize(), pivot);
    const Matrix4 m = transform().localToWorldMatrix();
    const Vector2 corners[4] = {local.min(), {local.xMax(), local.y}, local.max(), {local.x, local.yMax()}};
    for (int i = 0; i < 4; ++i) out[i] = Vector2(m * glm::vec4(corners[i], 0.f, 1.f));
}

Vector2 SpriteRenderer::BoundsCenter() const {
    Vector2 corners[4];
    WorldCorners(corners);
    // Once the object is turned, any corner can be the outermost, so all four are compared.
    return (glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])) +
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))) *
           0.5f;
}

Vector2 SpriteRenderer::BoundsSize() const {
    Vector2 corners[4];
    WorldCorners(corners);
    return glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])) -
           glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
}

void SpriteRenderer::Draw(RenderContext& context) const {
    if (sprite.empty() || color.a <= 0.f) return;
    const Vector2 drawSize = DrawSize();
    const Quad quad = context.WorldQuad(transform().localToWorldMatrix(), LocalRect(drawSize, pivot));
    context.DrawSprite(sprite, quad, color, {0, 0, 1, 1}, flipX, flipY);
    // Drawn second to lie over the picture; flash 0.5 at alpha 0.5 gives strength 0.25.
    if (flash > 0.f) context.DrawSilhouette(sprite, quad, flash * color.a, flipX, flipY);
}

}  // namespace engine
