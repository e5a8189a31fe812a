#pragma once
// Scene: owns every GameObject, runs their lifecycle phases and their timers.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new active object under parent (nullptr: at the root) with a plain Transform.
    GameObject& CreateGameObject(const std::string& name, Transform* parent = nullptr);
    // The same with a transform of another kind (e.g. a RectTransform for UI).
    template <class TransformT>
    GameObject& CreateGameObjectWith(const std::string& name, Transform* parent = nullptr) {
        return CreateWithTransform(
            name, parent, std::unique_ptr<TransformT>(new (ObjectArena::For<TransformT>()) TransformT()));
    }

    // While a BuildScope lives, new components wait; when the outermost scope ends, every
    // waiting component on an active object gets Awake and OnEnable, in creation order.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    bool IsBuilding() const { return buildDepth_ > 0; }
    // Whether any object is queued for destruction (and not destroyed yet).
    bool AnyDestroyQueued() const { return destroyQueuedObjects_ > 0; }
    // Counts every object and component destroyed in any scene, for callers that keep plain
    // pointers to what they found as long as nothing died. A destruction counts as it begins
    // and again once its dead are deleted: a pointer taken from a Ref in between (from a
    // callback the destruction runs) is not trusted after it either.
    static uint64_t Destructions() { return destructions_; }

    // Builds the prefab, places it at a world position under parent and awakens it.
    template <class T>
    T& Instantiate(const Prefab<T>& prefab, Vector3 position, Transform* parent = nullptr);
    // Builds the prefab under parent keeping its authored local values.
    template <class T>
    T& Instantiate(const Prefab<T>& prefab, Transform* parent);

    // Destroys the object and its children at the end of the frame (or after delay seconds
    // of scaled time). OnDisable and OnDestroy run then.
    void Destroy(GameObject& object, float delay = 0.f);
    void Destroy(Component& component);
    // Destroys at once. Only for cases that need the object gone immediately.
    void DestroyImmediate(GameObject& object);

    // Keeps the object's root alive through scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Every live component of type T (classes or interfaces) in creation order; only those
    // on objects active in the hierarchy unless includeInactive. Components queued for
    // destruction count as gone and are never found.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    const std::vector<Transform*>& rootTransforms() const { return rootTransforms_; }
    size_t objectCount() const { return objects_.size(); }

    // From a scene load until the start pass of the next frame: the new objects are built
    // and awake but have not had their first-frame step (Start), so what they show is not
    // yet what the game means to show. Nothing should be drawn of the scene then.
    bool IsWaitingForFirstFrame() const { return waitingForFirstFrame_; }

    // Frame phases, called by the Engine in this order.
    void StartPending();
    void FixedUpdateAll();
    void UpdateAll();
    void RunTimers();
    void LateUpdateAll();
    void EndOfFrame();

    // Destroys every root object that is not kept through loads (scene change).
    void UnloadForLoad(std::string nextName, int nextIndex);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct InvokeEntry;
    struct RoutineEntry;

    GameObject& CreateWithTransform(const std::string& name, Transform* parent,
                                    std::unique_ptr<Transform> transform);
    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component, bool stopRoutines = true);
    void EndBuild();
    void DestroyNow(GameObject& object);
    void DetachDoomed(const std::vector<GameObject*>& doomed);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void CompactRegistry();
    void Unregister(Component& component);
    // Where a registered component sits: its creation number, which orders every list, and
    // its index in the registry and in each phase list when last seen (a first guess: the
    // lists close their holes without telling).
    struct Places {
        uint64_t creationNumber;
        uint32_t registry;
        std::array<uint32_t, Component::kPhaseCount> phase;
    };
    Places& PlacesOf(const Component& component) { return places_[component.placesRow_]; }
    // The components still due a phase, in creation order. The ready mark beside each one
    // says whether it runs the phase now (for Start: active and not started; for the others:
    // started, active and awake; never when queued for destruction on its own), so the passes step
    // over the idle ones (pooled objects waiting, hidden panels) without reading them.
    using Phase = Component::Phase;
    ComponentList& List(Phase phase) { return phases_[static_cast<size_t>(phase)]; }
    // Where the component sits in the phase's list (kNowhere once it left), remembered for
    // the next look.
    size_t PlaceIn(Component& component, size_t phase);
    void LeavePhase(Component& component, Phase phase, size_t index);
    // Sets the component's ready marks after its activity, its start or its queueing changed.
    void MarkReady(Component& component);
    // Sets its mark in one phase (after its sleep there changed).
    void MarkReady(Component& component, Phase phase);
    void LeaveAllPhases(Component& component);
    template <class Call>
    void RunPhase(Phase phase, Call call);
    // Counts an object queued for destruction (+1) or gone (-1).
    void CountQueued(int change);

    void ScheduleInvoke(Component& owner, const Component::InvokeKey& key, std::function<void()> call,
                        float delay, float rate);
    void CancelInvoke(const Component& owner, const Component::InvokeKey* key);
    bool IsInvoking(const Component& owner, const Component::InvokeKey& key) const;
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    void RunInvokes();
    void RunRoutines();
    void PruneRoutines();

    std::string name_;
    int buildIndex_ = -1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> rootTransforms_;
    ComponentList registry_;
    std::array<ComponentList, Component::kPhaseCount> phases_;
    uint64_t nextCreationNumber_ = 0;
    std::deque<Places> places_;  // grows without copying what it holds
    std::vector<uint32_t> freePlaces_;
    // Objects queued for destruction and not yet destroyed: while there are none, no
    // component needs to look up its parents to know it is not on its way out.
    int destroyQueuedObjects_ = 0;
    static inline uint64_t destructions_ = 0;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingActivation_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    unsigned long long nextRoutineId_ = 1;
    bool iteratingRoutines_ = false;
    bool waitingForFirstFrame_ = false;
};

template <class T>
T& Scene::Instantiate(const Prefab<T>& prefab, Vector3 position, Transform* parent) {
    BuildScope scope(*this);
    T& root = prefab.Build(*this);
    root.transform().SetParent(parent, false);
    root.transform().SetPosition(position);
    return root;
}

template <class T>
T& Scene::Instantiate(const Prefab<T>& prefab, Transform* parent) {
    BuildScope scope(*this);
    T& root = prefab.Build(*this);
    root.transform().SetParent(parent, false);
    return root;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : registry_.items()) {
        if (!c || c->IsDestroyQueued()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* c : registry_.items()) {
        if (!c || c->IsDestroyQueued()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

}  // namespace engine
