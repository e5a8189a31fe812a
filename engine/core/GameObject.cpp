/*
 * Ties components to their object and its scene, and spreads activation down the hierarchy. The
 * cached activeInHierarchy_ combines the object's own flag with its parent's cached one, so a
 * refresh has to run from parent to child. While the scene is building, flags and lists are kept
 * up but nothing is activated from here.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

static_assert(sizeof(GameObject) % 64 == 0, "a GameObject fills whole cache lines");

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : scene_(&scene), transform_(transform.get()), name_(std::move(name)) {
    // The transform does not pass through AttachComponent, so its back pointer is set by hand.
    // transform_ keeps the raw pointer while components_ takes ownership.
    transform->gameObject_ = this;
    transform->awoken_ = true;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Cleared before Activate, whose handlers may call GetComponent: a remembered nullptr would
    // hide the new component.
    ComponentsChanged();
    scene_->Register(ref);
    if (activeInHierarchy_ && !scene_->IsBuilding()) scene_->Activate(ref);
    return ref;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform_->children().size());
    for (Transform* child : transform_->children()) out.push_back(&child->gameObject());
    return out;
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++layerChanges_;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->LayerChanged();
}

bool GameObject::IsDestroyQueuedInHierarchy() const {
    // While no scene has any queued, nothing of the object needs reading.
    if (Component::queuedObjects_ == 0 || !scene_->AnyDestroyQueued()) return false;
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (go->destroyQueued_) return true;
    }
    return false;
}

bool GameObject::ParentActive() const { return !parent_ || parent_->activeInHierarchy_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && ParentActive();
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now) {
            if (!scene_->IsBuilding()) {
                // Indexed, with the size read again each turn: a handler that adds a component may
                // reallocate the vector, which would invalidate iterators.
                for (size_t i = 0; i < components_.size(); ++i) scene_->Activate(*components_[i]);
            }
        } else {
            for (size_t i = 0; i < components_.size(); ++i) scene_->Deactivate(*components_[i]);
        }
    }
    // Children follow; copy since handlers may re-parent.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace engine
