#pragma once
// Follows the player after every frame's updates, staying within ±minMaxXY so the view
// never leaves the arena, except that it may rise headroom further at the top: there the
// game screen's bars lie over the wall band, not over the floor where the player walks.
// The camera always sits at z = -10.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class CameraController : public engine::Component {
public:
    static constexpr float kDepth = -10.f;

    // Authored
    engine::Ref<engine::Transform> target;
    engine::Vector2 minMaxXY{0.f, 0.f};
    float headroom = 0.f;  // world units above minMaxXY.y

    void LateUpdate() override;
};
