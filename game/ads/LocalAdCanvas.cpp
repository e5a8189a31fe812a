/*
 * Creates the root object a house ad is drawn on, with its sorting order set, and returns its
 * transform as the parent for content.
 */
#include "game/ads/LocalAdCanvas.h"

#include "engine/ui/Canvas.h"

engine::RectTransform& LocalAdCanvas::Make(engine::Scene& scene, const std::string& name, int sortingOrder) {
    auto& object = scene.CreateGameObjectWith<engine::RectTransform>(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    scene.DontDestroyOnLoad(object);
    return *object.GetComponent<engine::RectTransform>();
}
