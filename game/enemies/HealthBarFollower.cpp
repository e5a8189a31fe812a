/*
 * Projects the target's position to the screen in LateUpdate, after the frame's movement, and
 * moves the bar there, while the pause events switch the bar on and off.
 */
#include "game/enemies/HealthBarFollower.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"

void HealthBarFollower::Awake() {
    canvas_ = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    pausedConnection_ = GameManager::onGamePaused.Connect([this] { ShowBar(false); });
    resumedConnection_ = GameManager::onGameResumed.Connect([this] { ShowBar(true); });
}

void HealthBarFollower::ShowBar(bool shown) {
    if (bar) bar->gameObject().SetActive(shown);
}

void HealthBarFollower::LateUpdate() {
    if (!target) {
        scene().Destroy(gameObject());
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !bar || !canvas_ || canvas_->scaleFactor() <= 0.f) return;
    const engine::Vector3 anchor = target->position() + engine::Vector3(worldOffset, 0.f);
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor);
    // Screen pixels become canvas units: at a scale factor of 2, pixel 800 is 400 on the canvas.
    const engine::Vector2 wanted = engine::Vector2(screen.x, screen.y) / canvas_->scaleFactor();
    // A boss at the edge of the view keeps its whole bar on screen.
    const engine::Vector2 half = bar->rect().size() / 2.f;
    const engine::Vector2 screenSize = canvas_->rectTransform()->rect().size();
    // A 300 by 40 bar on a 1920 by 1080 canvas keeps its centre within 150 to 1770 and 20 to 1060.
    // The inner max keeps the upper limit from falling below the lower one on a tiny canvas.
    bar->SetAnchoredPosition(glm::clamp(wanted, half, glm::max(half, screenSize - half)));
}
