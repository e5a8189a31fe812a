#pragma once
// GameObject: a named node of the scene carrying a Transform and a list of Components.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // Created through Scene::CreateGameObject, never directly.
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Layer index 0..31, used by physics masks.
    int layer() const { return layer_; }
    // Tells the object's components at once (a collider's physics world keeps its layer).
    void SetLayer(int layer);
    // Counts every change of any object's layer (for callers that keep query results).
    static uint64_t LayerChanges() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable on this object and its children;
    // deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // Queued for destruction at the end of this frame.
    bool IsDestroyQueued() const { return destroyQueued_; }
    // This object or one above it is queued: the whole subtree goes at the end of the frame.
    bool IsDestroyQueuedInHierarchy() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its children depth first; inactive objects only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    Component& AttachComponent(std::unique_ptr<Component> component);
    // The component list changed: the remembered GetComponent answers no longer hold.
    void ComponentsChanged() { lookups_.clear(); }
    // Recomputes activeInHierarchy for this subtree and runs enable/disable where it changed.
    void RefreshActiveInHierarchy();
    bool ParentActive() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const { return parent_; }

    // What the walks over many objects ask (scene, transform, parent, layer, active,
    // queued) comes first, in the object's first cache line: a walk up the hierarchy reads
    // one line of each object and none of its transform.
    Scene* scene_;
    Transform* transform_;
    GameObject* parent_ = nullptr;  // the object of the transform's parent, kept by SetParent
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
    size_t storageIndex_ = 0;
    static inline uint64_t layerChanges_ = 0;
    std::string name_;

public:
    std::string tag;

private:
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by type (nullptr too) until a component is added or removed:
    // a search through the list costs a dynamic_cast per component, and the same few types
    // are asked for again and again (every contact asks the other side what it is).
    struct Lookup {
        const std::type_info* type;
        void* found;  // a T*, as void*
    };
    mutable std::vector<Lookup> lookups_;
    // Rounds the object up to three whole cache lines, so that every object of the arena
    // starts on a line and the first one holds the fields above.
    [[maybe_unused]] std::byte unusedTail_[16]{};
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // Each component type in its own arena, so the components of a crowd lie together.
    std::unique_ptr<T> component(new (ObjectArena::For<T>()) T(std::forward<Args>(args)...));
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_) {
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        found = dynamic_cast<T*>(c.get());
        if (found) break;
    }
    lookups_.push_back({type, found});
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (GameObject* child : ChildObjects()) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
