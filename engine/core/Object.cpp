#include "engine/core/Object.h"

#include <cassert>

namespace engine {

namespace {

// Hands the lifetime tokens' shared blocks out of an arena of their own: every Ref asks its
// target's token whether it still lives, so the tokens of a crowd lie together too.
template <class T>
struct TokenAllocator {
    using value_type = T;
    TokenAllocator() = default;
    template <class U>
    TokenAllocator(const TokenAllocator<U>& /*other*/) {}

    T* allocate(size_t count) {
        assert(count == 1);
        (void)count;
        return static_cast<T*>(ObjectArena::For<T>().Allocate());
    }
    void deallocate(T* block, size_t /*count*/) { ObjectArena::Free(block); }

    template <class U>
    bool operator==(const TokenAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace

std::shared_ptr<char> Object::NewLifetime() { return std::allocate_shared<char>(TokenAllocator<char>(), 0); }

void* Object::operator new(size_t size, ObjectArena& arena) {
    assert(size <= arena.blockSize());
    (void)size;
    return arena.Allocate();
}

}  // namespace engine
