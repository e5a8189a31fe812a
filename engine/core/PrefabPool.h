#pragma once
// PrefabPool<T>: the pool of scene objects made from one prefab (bullets, drops, damage
// numbers). It holds Refs, so an object destroyed behind its back (a scene unload, a parent
// removed) is never touched again: the pool only ever handles objects that still live.
//   Get      a live idle object, or a new one: switched on, then readied by `onGet`
//   Release  switches the object off and keeps it for the next Get
//   Clear    destroys the idle objects that still live (owners call it from OnDestroy)
// New objects are built under `parent` (at the root when none is given) and switched off
// before their first Awake, so they wake when first handed out; `onCreate` runs once on each
// (an owner wires itself in there). Releasing an object twice is logged and ignored; past
// kMaxSize idle objects a released one is destroyed instead.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
class PrefabPool {
public:
    using Hook = std::function<void(T&)>;

    static constexpr bool kCollectionCheck = true;
    static constexpr int kDefaultCapacity = 10;
    static constexpr int kMaxSize = 10000;

    PrefabPool(Scene& scene, Prefab<T> prefab, Transform* parent = nullptr, Hook onCreate = {},
               Hook onGet = {})
        : scene_(scene),
          prefab_(std::move(prefab)),
          parent_(parent),
          onCreate_(std::move(onCreate)),
          onGet_(std::move(onGet)),
          pool_([this] { return Create(); }, Activate, Deactivate,
                [this](Ref<T>& item) { DestroyObject(item); }, kCollectionCheck, kDefaultCapacity, kMaxSize) {
    }

    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    // A live object, switched on and readied; nullptr when the prefab is empty.
    T* Get() {
        if (!prefab_) return nullptr;
        for (;;) {
            const bool fresh = pool_.CountInactive() == 0;
            Ref<T> item = pool_.Get();
            if (T* live = item.get()) {
                if (onGet_) onGet_(*live);
                return live;
            }
            // An idle object destroyed elsewhere: forget it and try the next.
            pool_.ForgetHandedOut();
            if (fresh) return nullptr;
        }
    }

    // Takes an object handed out back. One that died meanwhile is only forgotten.
    void Release(Ref<T> item) {
        if (!item) {
            pool_.ForgetHandedOut();
            return;
        }
        pool_.Release(std::move(item));
    }

    void Clear() { pool_.Clear(); }

    int CountAll() const { return pool_.CountAll(); }
    int CountActive() const { return pool_.CountActive(); }
    int CountInactive() const { return pool_.CountInactive(); }

private:
    Ref<T> Create() {
        // One scope around the build and the switch-off: nothing wakes before it is handed out.
        Scene::BuildScope scope(scene_);
        T& made = scene_.Instantiate(prefab_, parent_.get());
        made.gameObject().SetActive(false);
        if (onCreate_) onCreate_(made);
        return Ref<T>(made);
    }

    static void Activate(Ref<T>& item) {
        if (item) item->gameObject().SetActive(true);
    }
    static void Deactivate(Ref<T>& item) {
        if (item) item->gameObject().SetActive(false);
    }
    void DestroyObject(Ref<T>& item) {
        if (item) scene_.Destroy(item->gameObject());
    }

    Scene& scene_;
    Prefab<T> prefab_;
    Ref<Transform> parent_;
    Hook onCreate_;
    Hook onGet_;
    ObjectPool<Ref<T>> pool_;
};

}  // namespace engine
