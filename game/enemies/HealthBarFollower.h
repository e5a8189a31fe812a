#pragma once
// Keeps a screen-space bar floating above an object of the world (the boss's health bar),
// on its own canvas, drawn over the game screen's bars. A pause hides it, so it never sits on
// the pause panel. When the object is gone the bar removes its canvas too.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

class HealthBarFollower : public engine::Component {
public:
    // Authored
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> bar;  // anchored at the canvas's bottom-left corner
    engine::Vector2 worldOffset{0.f, 1.f};   // from the target's position to the bar's centre

    void Awake() override;
    void LateUpdate() override;

private:
    void ShowBar(bool shown);

    engine::Ref<engine::Canvas> canvas_;
    engine::Connection pausedConnection_;
    engine::Connection resumedConnection_;
};
