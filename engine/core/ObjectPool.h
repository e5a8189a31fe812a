#pragma once
// ObjectPool<T>: reusable instances, so that things made often (bullets, drops, damage numbers)
// are made once and then handed out again. T is usually a component pointer (Bullet*).
//   Get      an idle item (or a new one from `create`), after `onGet` ran on it
//   Release  runs `onRelease` and keeps the item for the next Get; beyond `maxSize` idle
//            items it is handed to `onDestroy` instead
// With `collectionCheck`, releasing an item that is already idle is logged as an error and
// ignored (a Ref is looked up among the idle ones by its target's lifetime, a binary search;
// other items are compared with each idle one). The pool's destructor forgets its idle items
// without calling back (their objects belong to the scene); Clear() hands them to `onDestroy`.
// Pools of scene objects are made with PrefabPool (engine/core/PrefabPool.h), which holds Refs
// and copes with objects that died behind the pool's back.
#include <algorithm>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class T>
class ObjectPool {
public:
    using CreateFunction = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(CreateFunction create, Action onGet = {}, Action onRelease = {},
                        Action onDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (maxSize_ <= 0) {
            Log::Error("ObjectPool: maxSize must be greater than 0; using 1");
            maxSize_ = 1;
        }
        inactive_.reserve(static_cast<size_t>(std::clamp(defaultCapacity, 0, maxSize_)));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The most recently released idle item, or a new one; onGet has run on it.
    T Get() {
        T item = inactive_.empty() ? MakeItem() : TakeLastInactive();
        if (onGet_) onGet_(item);
        return item;
    }

    // Gives an item back. Extra idle items past maxSize are destroyed.
    void Release(T item) {
        if (collectionCheck_ && IsInactive(item)) {
            Log::Error("ObjectPool: trying to release an object that has already been released to the pool");
            return;
        }
        if (onRelease_) onRelease_(item);
        if (CountInactive() < maxSize_) {
            KeepIdle(std::move(item));
        } else {
            DestroyItem(item);
        }
    }

    // One of the items handed out will never come back (its object is gone): it stops
    // counting. No callback runs.
    void ForgetHandedOut() {
        if (CountActive() > 0) --countAll_;
    }

    // Destroys every idle item. Items handed out stay counted and may still be released.
    void Clear() {
        std::vector<T> idle;
        idle.swap(inactive_);
        idleByLifetime_.clear();
        for (T& item : idle) DestroyItem(item);
    }

    // Items made by the pool and not destroyed, handed out or idle.
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }
    int CountInactive() const { return static_cast<int>(inactive_.size()); }

private:
    T MakeItem() {
        if (!create_) {
            Log::Error("ObjectPool: no create function to make an item with");
            return T{};
        }
        ++countAll_;
        return create_();
    }

    T TakeLastInactive() {
        T item = std::move(inactive_.back());
        inactive_.pop_back();
        if constexpr (kByLifetime) {
            if (const auto place = LifetimePlace(item); place != idleByLifetime_.end())
                idleByLifetime_.erase(place);
        }
        return item;
    }

    // Refs (see Ref::LifetimeBefore): the idle ones are also kept in the order of their
    // targets' lifetimes, so that the collection check is a binary search.
    static constexpr bool kByLifetime = requires(const T& a) {
        { a.LifetimeBefore(a) } -> std::convertible_to<bool>;
    };
    static bool ByLifetime(const T& a, const T& b) { return a.LifetimeBefore(b); }
    auto LifetimePlace(const T& item) {
        return std::lower_bound(idleByLifetime_.begin(), idleByLifetime_.end(), item, ByLifetime);
    }
    void KeepIdle(T item) {
        if constexpr (kByLifetime) {
            if (collectionCheck_) idleByLifetime_.insert(LifetimePlace(item), item);
        }
        inactive_.push_back(std::move(item));
    }

    void DestroyItem(T& item) {
        --countAll_;
        if (onDestroy_) onDestroy_(item);
    }

    bool IsInactive(const T& item) {
        if constexpr (kByLifetime) {
            const auto place = LifetimePlace(item);
            return place != idleByLifetime_.end() && !ByLifetime(item, *place);
        } else if constexpr (std::equality_comparable<T>) {
            return std::find(inactive_.begin(), inactive_.end(), item) != inactive_.end();
        } else {
            return false;  // items that cannot be compared cannot be checked
        }
    }

    CreateFunction create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> inactive_;        // idle items; the last released is handed out first
    std::vector<T> idleByLifetime_;  // the same Refs in the order of their targets' lifetimes
};

}  // namespace engine
