#pragma once
// Base of everything that lives in a scene and can die while others refer to it.
#include <memory>

namespace engine {

class Object {
public:
    Object() : lifetime_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Token whose expiry tells every Ref that this object is gone.
    std::weak_ptr<char> LifetimeToken() const { return lifetime_; }

private:
    std::shared_ptr<char> lifetime_;
};

}  // namespace engine
