#pragma once
// Debug drawing of an enemy whose `gizmos` switch is on: a red wire circle of its
// playerDetectionRadius around its position, so its attack range can be seen in play.
#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

class DetectionRadiusGizmo : public engine::Drawable {
public:
    static constexpr int kSegments = 48;
    static constexpr float kLineWidth = 0.04f;  // world units
    static constexpr engine::Color kColor = engine::Color(1.f, 0.f, 0.f, 1.f);

    DetectionRadiusGizmo();

    void Draw(engine::RenderContext& context) const override;
};
