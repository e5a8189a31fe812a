/*
 * Draws a ring at the detection radius of the enemy on the same object, and nothing when that
 * enemy is absent or its switch is off. Switch and radius are read at every draw, so a change
 * shows at once.
 */
#include "game/enemies/DetectionRadiusGizmo.h"

#include <cmath>
#include <numbers>

#include "engine/render/RenderContext.h"
#include "game/enemies/Enemy.h"

DetectionRadiusGizmo::DetectionRadiusGizmo() { sortingLayerName = "Effects"; }

void DetectionRadiusGizmo::Draw(engine::RenderContext& context) const {
    const Enemy* enemy = GetComponent<Enemy>();
    if (!enemy || !enemy->gizmos) return;
    const engine::Vector3 centre = transform().position();
    // Half the line width goes to each side, so a radius of 1 gives a band from 0.98 to 1.02.
    const float inner = enemy->playerDetectionRadius - kLineWidth / 2.f;
    const float outer = enemy->playerDetectionRadius + kLineWidth / 2.f;
    const auto at = [&](float radius, float angle) {
        return context.WorldToPixel(centre + engine::Vector3(std::cos(angle), std::sin(angle), 0.f) * radius);
    };
    // The ring as thin quads, one per segment (bottom-left, bottom-right, top-right, top-left).
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        // The last segment ends at a full turn, where the first began, which closes the ring.
        const float a1 = 2.f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
        context.FillQuad({at(inner, a0), at(inner, a1), at(outer, a1), at(outer, a0)}, kColor);
    }
}
