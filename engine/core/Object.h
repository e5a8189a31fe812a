#pragma once
// Base of everything that lives in a scene and can die while others refer to it.
#include <cstddef>
#include <memory>

#include "engine/core/ObjectArena.h"

namespace engine {

class Object {
public:
    Object() : lifetime_(NewLifetime()) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Token whose expiry tells every Ref that this object is gone.
    std::weak_ptr<char> LifetimeToken() const { return lifetime_; }

    // Objects live in arenas (see ObjectArena): `new (ObjectArena::For<T>()) T(...)` puts one
    // beside the others of its type; a plain `new` beside others of its size.
    static void* operator new(size_t size) { return ObjectArena::ForSize(size).Allocate(); }
    static void* operator new(size_t size, ObjectArena& arena);
    static void operator delete(void* block) { ObjectArena::Free(block); }
    static void operator delete(void* block, ObjectArena&) { ObjectArena::Free(block); }

private:
    static std::shared_ptr<char> NewLifetime();

    std::shared_ptr<char> lifetime_;
};

}  // namespace engine
