/*
 * Stores the scene's objects and steps their components through the frame. Register lists a
 * component in the registry and in every phase list, Activate wakes and enables it, and MarkReady
 * turns its flags into the marks that StartPending and RunPhase follow. Destroy only queues;
 * EndOfFrame empties the queues through DestroyNow and DestroyComponentNow, which run the
 * callbacks before deleting anything. Timed calls and routines have lists of their own, stepped by
 * RunTimers. Callbacks can add, stop or destroy things in the middle of a pass, so entries are
 * flagged first and erased once the pass is over.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// One scheduled call. The plain owner address is there to be compared, never read through, while
// the Ref tells whether the owner still lives. A rate above 0 makes the call repeat.
struct Scene::InvokeEntry {
    Ref<Component> owner;
    const Component* ownerAddress;
    Component::InvokeKey key;
    std::function<void()> call;
    double due;
    float rate;
    bool cancelled = false;
};

// One started routine, whose coroutine frame the entry owns. A dead entry waits for PruneRoutines
// to free that frame, and running holds this off while the body is executing.
struct Scene::RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    const Component* ownerAddress;
    Routine::Handle handle;
    int suspendedFrame;
    bool dead = false;
    bool running = false;
};

Scene::Scene() = default;

Scene::~Scene() {
    // Tear down without lifecycle calls: the process or test is ending.
    ++destructions_;
    // A raw handle does not free its frame when it goes away, so each one is destroyed by hand
    // before the entries are dropped.
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
    }
    routines_.clear();
    invokes_.clear();
    registry_.Clear();
    for (ComponentList& list : phases_) list.Clear();
    // The component-side count is shared by all scenes, so this scene takes back just its own
    // share.
    Component::queuedObjects_ -= destroyQueuedObjects_;
    objects_.clear();
}

GameObject& Scene::CreateGameObject(const std::string& name, Transform* parent) {
    return CreateGameObjectWith<Transform>(name, parent);
}

GameObject& Scene::CreateWithTransform(const std::string& name, Transform* parent,
                                       std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> object(new (ObjectArena::For<GameObject>())
                                           GameObject(*this, name, std::move(transform)));
    GameObject& ref = *object;
    // The transform never goes through Register, so the two links Register sets for other
    // components are set here.
    ref.transform().transform_ = &ref.transform();
    ref.transform().scene_ = this;
    // Remembers the slot in objects_, so that DestroyNow can remove the object without a search.
    ref.storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    rootTransforms_.push_back(&ref.transform());
    if (parent) {
        ref.transform().SetParent(parent, false);
    }
    return ref;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ == 0) scene_.EndBuild();
}

void Scene::EndBuild() {
    // Activation may create more waiting components (an Awake that instantiates): loop.
    while (!pendingActivation_.empty()) {
        // Activate can run an Awake that adds to pendingActivation_, so the loop walks a batch of
        // its own. The Refs read as null for components destroyed by an earlier Awake in the
        // batch.
        std::vector<Ref<Component>> batch;
        batch.swap(pendingActivation_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (c && c->gameObject().activeInHierarchy()) Activate(*c);
        }
    }
}

void Scene::Register(Component& component) {
    component.transform_ = &component.gameObject_->transform();
    component.scene_ = this;
    // Rows given back by Unregister are used again before the table grows.
    if (freePlaces_.empty()) {
        component.placesRow_ = static_cast<uint32_t>(places_.size());
        places_.emplace_back();
    } else {
        component.placesRow_ = freePlaces_.back();
        freePlaces_.pop_back();
    }
    Places& places = PlacesOf(component);
    const uint64_t number = nextCreationNumber_++;
    places.creationNumber = number;
    places.registry = static_cast<uint32_t>(registry_.Add(component, number));
    for (size_t p = 0; p < phases_.size(); ++p) {
        // Not ready: neither active nor started yet.
        places.phase[p] = static_cast<uint32_t>(phases_[p].Add(component, number));
        component.listedPhases_ |= Component::PhaseBit(p);
    }
    // Inside a BuildScope the component waits for EndBuild, by which time the whole hierarchy is
    // in place.
    if (IsBuilding()) pendingActivation_.emplace_back(component);
}

void Scene::Unregister(Component& component) {
    const Places& places = PlacesOf(component);
    const size_t index = registry_.Find(component, places.creationNumber, places.registry);
    if (index != ComponentList::kNowhere) registry_.Remove(index);
    LeaveAllPhases(component);
    // The row is given back last, because LeaveAllPhases still looks up places in it.
    freePlaces_.push_back(component.placesRow_);
}

void Scene::Activate(Component& c) {
    // A component arriving on an object that is on its way out (a duplicate singleton's
    // siblings) is never woken, so it subscribes to nothing.
    if (c.IsDestroyQueued()) return;
    if (IsBuilding()) {
        pendingActivation_.emplace_back(c);
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so that a nested Activate from within Awake does not wake the
        // component twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    // enableCalled_ pairs each OnEnable with one later OnDisable at most.
    if (c.enabled_ && !c.enableCalled_ && c.gameObject().activeInHierarchy()) {
        c.enableCalled_ = true;
        MarkReady(c);
        c.ActiveAndEnabledChanged();
        c.OnEnable();
    }
}

void Scene::Deactivate(Component& c, bool stopRoutines) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        MarkReady(c);
        c.ActiveAndEnabledChanged();
        c.OnDisable();
    }
    if (stopRoutines) StopRoutines(c);
}

void Scene::Destroy(GameObject& object, float delay) {
    // A delayed object is not marked as queued yet: it keeps running and can be found until
    // RunTimers passes it back here without a delay.
    if (delay > 0.f) {
        delayedDestroys_.push_back({Ref<GameObject>(object), Time::timeAsDouble() + delay});
        return;
    }
    // A second call must not raise the queued count again, since the deletion lowers it only once.
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    CountQueued(+1);
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
    if (&component == &component.transform()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    // Clears the ready marks at once, so the component gets no further steps while it waits for
    // the end of the frame.
    MarkReady(component);
    componentDestroyQueue_.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Scene::DontDestroyOnLoad(GameObject& object) {
    // The flag goes on the root because UnloadForLoad looks at root objects only.
    object.transform().root()->gameObject().dontDestroyOnLoad_ = true;
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    // Parents come before their children: A holding B and D, with C under B, gives A, B, C, D.
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

// Works in whole passes over the subtree: first every OnDisable, then every OnDestroy, and only
// then unlinking and deletion. A callback can thus still reach the other doomed objects and their
// components.
void Scene::DestroyNow(GameObject& object) {
    ++destructions_;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        // Evens out the -1 made for each object at deletion. A queued parent with two children not
        // queued themselves goes 1 + 2 - 3 = 0.
        if (!go->destroyQueued_) CountQueued(+1);
        go->destroyQueued_ = true;
        // By index: an OnDisable may add a component.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Deactivate(*go->components_[i]);
            CancelInvoke(*go->components_[i], nullptr);
        }
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // OnDestroy answers Awake, so a component that was never woken does not get it.
            if (&c != &go->transform() && c.awoken_) {
                c.destroyQueued_ = true;
                c.OnDestroy();
            }
        }
    }
    DetachDoomed(subtree);
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            if (&*c != &go->transform()) Unregister(*c);
        }
    }
    PruneRoutines();
    for (GameObject* go : subtree) {
        // Removal fills the gap with the last object: taking slot 1 of 5 moves the object from
        // slot 4 to slot 1. The index is read afresh each round because an earlier removal may
        // have moved this object, and objects_ does not stay in creation order.
        const size_t index = go->storageIndex_;
        if (index != objects_.size() - 1) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        CountQueued(-1);
        objects_.pop_back();  // deletes the object and its components
    }
    ++destructions_;  // counted again once the dead are gone (see Scene.h)
}

void Scene::DetachDoomed(const std::vector<GameObject*>& doomed) {
    // The callbacks may have moved objects: one moved under a doomed object survives at the
    // root, and every doomed object leaves the sibling list it is in now (not only the top one).
    const std::unordered_set<const GameObject*> set(doomed.begin(), doomed.end());
    for (GameObject* go : doomed) {
        // A copy, since SetParent changes the child list while the loop walks it.
        const std::vector<Transform*> children = go->transform().children();
        for (Transform* child : children) {
            if (!set.contains(&child->gameObject())) child->SetParent(nullptr, true);
        }
    }
    for (GameObject* go : doomed) std::erase(go->transform().SiblingList(), &go->transform());
}

void Scene::DestroyComponentNow(Component& c) {
    ++destructions_;
    Deactivate(c);
    CancelInvoke(c, nullptr);
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
    PruneRoutines();
    // Fetched while c still exists; the erase below deletes c, and nothing may read it afterwards.
    GameObject& owner = c.gameObject();
    auto& list = owner.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }),
               list.end());
    owner.ComponentsChanged();
    ++destructions_;
}

void Scene::CompactRegistry() {
    // Closing holes shifts indices, so the ones kept in Places go stale here. PlaceIn and
    // Unregister therefore search with them as a first guess only.
    for (ComponentList& list : phases_) list.CompactIfSparse();
    registry_.CompactIfSparse();
}

void Scene::CountQueued(int change) {
    // The scene keeps its own share beside the shared total, so that its destructor knows how much
    // to take back.
    destroyQueuedObjects_ += change;
    Component::queuedObjects_ += change;
}

// ---- Phases --------------------------------------------------------------------------

size_t Scene::PlaceIn(Component& c, size_t phase) {
    // The bit answers for a component that has left the list without searching for it.
    if (!(c.listedPhases_ & Component::PhaseBit(phase))) return ComponentList::kNowhere;
    Places& places = PlacesOf(c);
    const size_t index = phases_[phase].Find(c, places.creationNumber, places.phase[phase]);
    // Stores the index found, so that the next look starts from the right place.
    if (index != places.phase[phase]) places.phase[phase] = static_cast<uint32_t>(index);
    return index;
}

void Scene::LeavePhase(Component& c, Phase phase, size_t index) {
    const auto p = static_cast<size_t>(phase);
    // The list entry and the bit must go together, because PlaceIn trusts the bit. The index has
    // to be a current one from PlaceIn or from the running pass.
    phases_[p].Remove(index);
    c.listedPhases_ &= static_cast<unsigned char>(~Component::PhaseBit(p));
}

void Scene::MarkReady(Component& c) {
    for (size_t p = 0; p < phases_.size(); ++p) MarkReady(c, static_cast<Phase>(p));
}

void Scene::MarkReady(Component& c, Phase phase) {
    const auto p = static_cast<size_t>(phase);
    const size_t index = PlaceIn(c, p);
    if (index == ComponentList::kNowhere) return;
    // A newly enabled component is ready for Start and for nothing else. Once started_ is set, the
    // other phases become ready, except those it sleeps in.
    const bool active = c.enableCalled_ && !c.destroyQueued_;
    const bool ready =
        phase == Phase::Start ? active && !c.started_ : active && c.started_ && !c.Sleeps(phase);
    phases_[p].SetReady(index, ready);
}

void Scene::LeaveAllPhases(Component& c) {
    for (size_t p = 0; p < phases_.size(); ++p) {
        const size_t index = PlaceIn(c, p);
        if (index != ComponentList::kNowhere) LeavePhase(c, static_cast<Phase>(p), index);
    }
}

template <class Call>
void Scene::RunPhase(Phase phase, Call call) {
    // The marks keep out the inactive, the unstarted and the removed; what is left to ask is
    // whether an object above is queued for destruction. Components made by a step join the
    // end and are not started yet.
    ComponentList& list = List(phase);
    list.ForEachReady(ComponentList::kNowhere, [&](size_t index) {
        Component* c = list.at(index);
        if (c->IsDestroyQueued()) return;
        call(*c);
        // The base class's empty step marks a component that has none of its own. One
        // destroyed by its own step has already left the list.
        if (list.at(index) == c && c->Skips(phase)) LeavePhase(*c, phase, index);
    });
}

void Scene::StartPending() {
    // Components made by a Start wait for the next frame.
    ComponentList& list = List(Phase::Start);
    list.ForEachReady(list.size(), [&](size_t index) {
        Component* c = list.at(index);
        // One queued for destruction never starts: it goes before its first Update.
        if (c->IsDestroyQueued()) return;
        // All bookkeeping is done before Start runs: the index is still valid, and c is not
        // touched afterwards, as Start may destroy it.
        c->started_ = true;
        LeavePhase(*c, Phase::Start, index);
        MarkReady(*c);
        c->Start();
    });
    waitingForFirstFrame_ = false;
}

void Scene::FixedUpdateAll() {
    RunPhase(Phase::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::UpdateAll() {
    RunPhase(Phase::Update, [](Component& c) { c.Update(); });
}

void Scene::LateUpdateAll() {
    RunPhase(Phase::LateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Scene::RunTimers() {
    RunInvokes();
    RunRoutines();
    const double now = Time::timeAsDouble();
    // The index stays put after an erase, since the next entry slides into the same slot. An
    // object that has already died is simply dropped.
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].due <= now) {
            if (GameObject* go = delayedDestroys_[i].object.get()) Destroy(*go);
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void Scene::EndOfFrame() {
    // OnDisable and OnDestroy may queue more, so this repeats until both queues are empty. Each
    // round works on swapped-out batches, leaving the members free to grow, and a Ref to something
    // deleted along with its parent reads as null.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components) {
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        }
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch) {
            if (GameObject* go = ref.get()) DestroyNow(*go);
        }
    }
    CompactRegistry();
}

void Scene::UnloadForLoad(std::string nextName, int nextIndex) {
    // Gathered before destroying anything, because DestroyNow changes rootTransforms_ and its
    // callbacks may destroy other roots.
    std::vector<Ref<GameObject>> doomed;
    for (Transform* root : rootTransforms_) {
        if (!root->gameObject().dontDestroyOnLoad_) doomed.emplace_back(root->gameObject());
    }
    for (auto& ref : doomed) {
        if (GameObject* go = ref.get()) DestroyNow(*go);
    }
    destroyQueue_.clear();
    delayedDestroys_.clear();
    CompactRegistry();
    waitingForFirstFrame_ = true;
    name_ = std::move(nextName);
    buildIndex_ = nextIndex;
}

// ---- Invokes -------------------------------------------------------------------------

void Scene::ScheduleInvoke(Component& owner, const Component::InvokeKey& key, std::function<void()> call,
                           float delay, float rate) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->owner = Ref<Component>(owner);
    entry->ownerAddress = &owner;
    entry->key = key;
    entry->call = std::move(call);
    // A negative delay counts as 0, which makes the call due at the next pass that sees it.
    entry->due = Time::timeAsDouble() + std::max(delay, 0.f);
    entry->rate = rate;
    invokes_.push_back(std::move(entry));
}

void Scene::CancelInvoke(const Component& owner, const Component::InvokeKey* key) {
    for (auto& e : invokes_) {
        // Only marks the entry, as this may be called from inside RunInvokes, which walks the list
        // by index. A null key matches all of the owner's calls.
        if (e->ownerAddress == &owner && (!key || e->key == *key)) e->cancelled = true;
    }
}

bool Scene::IsInvoking(const Component& owner, const Component::InvokeKey& key) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
        return !e->cancelled && e->ownerAddress == &owner && e->key == key && e->owner;
    });
}

void Scene::RunInvokes() {
    const double now = Time::timeAsDouble();
    // Calls scheduled during the pass land beyond this count and wait for the next one. Entries
    // are held by pointer, so e stays valid when the vector grows.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        InvokeEntry* e = invokes_[i].get();
        if (e->cancelled) continue;
        if (!e->owner) {
            e->cancelled = true;
            continue;
        }
        if (e->due > now) continue;
        if (e->rate > 0.f) {
            // Counts on from the old due time, not from now, so the rhythm does not drift. With
            // rate 0.5, due 1.0 and now 1.75, it calls once and is due at 1.5, so the next pass
            // calls again.
            e->due += e->rate;
        } else {
            // Marked before the call, so IsInvoking already says no inside it and the call can
            // schedule itself anew.
            e->cancelled = true;
        }
        e->call();
    }
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
}

// ---- Routines ------------------------------------------------------------------------

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    // A Routine holding no coroutine starts nothing and yields a default id.
    if (!handle) return {};
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry* e = entry.get();
    e->id = RoutineId{nextRoutineId_++};
    e->owner = Ref<Component>(owner);
    e->ownerAddress = &owner;
    e->handle = handle;
    e->suspendedFrame = Time::frameCount();
    // Listed before the first resume, so that the body can already be found and stopped while it
    // runs.
    routines_.push_back(std::move(entry));
    const RoutineId id = e->id;
    e->running = true;
    handle.resume();
    e->running = false;
    // Started in frame 10, a routine waiting on NextFrame resumes in frame 11 at the earliest,
    // even if RunRoutines still comes in frame 10.
    e->suspendedFrame = Time::frameCount();
    if (handle.done()) e->dead = true;
    return id;
}

void Scene::StopRoutine(RoutineId id) {
    for (auto& e : routines_) {
        if (e->id.value == id.value) e->dead = true;
    }
    PruneRoutines();
}

void Scene::StopRoutines(const Component& owner) {
    bool any = false;
    for (auto& e : routines_) {
        if (e->ownerAddress == &owner && !e->dead) {
            e->dead = true;
            any = true;
        }
    }
    if (any) PruneRoutines();
}

void Scene::PruneRoutines() {
    // RunRoutines walks a fixed count by index, so erasing during its pass would shift entries
    // under it. It prunes when it is done.
    if (iteratingRoutines_) return;
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        // A routine that stops itself, or destroys its owner, is still executing. Its frame must
        // outlive that, so the entry stays until a later prune.
        if (!e->dead || e->running) return false;
        if (e->handle) e->handle.destroy();
        return true;
    });
}

void Scene::RunRoutines() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::unscaledTimeAsDouble();
    // Routines started during this pass have already run to their first wait and are first looked
    // at in the next pass.
    const size_t count = routines_.size();
    iteratingRoutines_ = true;  // entries stay in place until the pass ends
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->dead) continue;
        if (!e->owner) {
            e->dead = true;
            continue;
        }
        const auto& promise = e->handle.promise();
        bool ready = false;
        switch (promise.wait) {
            case WaitKind::None:
            // None, which stands until an awaiter sets a wait, is treated like NextFrame.
            case WaitKind::NextFrame: ready = frame > e->suspendedFrame; break;
            case WaitKind::Scaled: ready = now >= promise.until; break;
            case WaitKind::Realtime: ready = realNow >= promise.until; break;
        }
        if (!ready) continue;
        e->running = true;
        e->handle.resume();
        e->running = false;
        e->suspendedFrame = frame;
        // A finished coroutine must not be resumed again, so it is marked dead and freed by the
        // prune below.
        if (e->handle.done()) e->dead = true;
    }
    iteratingRoutines_ = false;
    PruneRoutines();
}

}  // namespace engine
