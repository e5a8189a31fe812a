/*
 * Turns a button's object name into the point a click should hit, passing over buttons that are
 * inactive, disabled or without a RectTransform and trying the next match.
 */
#include "app/ButtonFinder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

std::optional<engine::Vector2> ButtonFinder::CentreOf(const engine::Scene& scene, const std::string& name) {
    for (engine::Button* button : scene.FindObjectsOfType<engine::Button>()) {
        if (button->gameObject().name() != name || !button->isActiveAndEnabled()) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform()))
            return rect->WorldCenter();
    }
    return std::nullopt;
}
