#pragma once
// Ref<T>: a reference to a scene object or component that reads as null once it is destroyed.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) alive_ = AsObject(target)->LifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr when it was never set or has been destroyed.
    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Orders Refs by their target's lifetime token, which stays where it is after the target
    // dies: two Refs are equivalent in this order exactly when they were made for the same
    // object (or both for none). Reads nothing of the target.
    bool LifetimeBefore(const Ref& other) const { return alive_.owner_before(other.alive_); }
    // Whether both were made for the same object (or both for none), even once it died or
    // another took its address. Reads nothing of the target either.
    bool SameTargetAs(const Ref& other) const {
        return !LifetimeBefore(other) && !other.LifetimeBefore(*this);
    }

    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    static const Object* AsObject(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* ptr_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
