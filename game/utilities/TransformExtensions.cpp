/*
 * Empties a transform of its children.
 */
#include "game/utilities/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void TransformExtensions::Clear(engine::Transform& transform) {
    while (transform.childCount() > 0) {
        engine::Transform* child = transform.GetChild(0);
        // The loop ends only because this lowers childCount; Destroy alone would leave the child
        // attached for now.
        child->SetParent(nullptr);
        child->scene().Destroy(child->gameObject());
    }
}
