/*
 * Looks through a scene's live objects for scripted input: the two finders turn a name into a
 * button or an object, and IsTappable raycasts at ScreenCenter to tell whether a tap there would
 * land on it.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Button* UiAutomation::FindActiveButton(const Scene& scene, std::string_view name) {
    for (Button* button : scene.FindObjectsOfType<Button>()) {
        if (button->enabled() && button->gameObject().name() == name) return button;
    }
    return nullptr;
}

GameObject* UiAutomation::FindActiveObject(const Scene& scene, std::string_view name) {
    // Depth first from each root, so the first in the hierarchy wins.
    std::vector<Transform*> stack(scene.rootTransforms().rbegin(), scene.rootTransforms().rend());
    while (!stack.empty()) {
        Transform* node = stack.back();
        stack.pop_back();
        // Skipping an inactive node also skips its whole subtree, since its children are never
        // pushed.
        if (!node->gameObject().activeInHierarchy()) continue;
        if (node->gameObject().name() == name) return &node->gameObject();
        // Pushed in reverse so that the first child ends on top of the stack and is visited next.
        stack.insert(stack.end(), node->children().rbegin(), node->children().rend());
    }
    return nullptr;
}

Vector2 UiAutomation::ScreenCenter(const RectTransform& rect) { return rect.WorldCenter(); }

bool UiAutomation::IsTappable(const Scene& scene, const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rect || !object.activeInHierarchy()) return false;
    const GameObject* hit = EventSystem::RaycastTop(scene, ScreenCenter(*rect));
    // A hit on a descendant counts, so a label drawn over a button does not make the button
    // untappable.
    return hit && hit->transform().IsChildOf(object.transform());
}

}  // namespace engine
