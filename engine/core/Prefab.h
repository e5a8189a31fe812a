#pragma once
// Prefab<T>: a template of an object tree, given as a factory that builds the tree in a
// scene and returns its root component. Scene::Instantiate builds it and then runs Awake
// and OnEnable on the whole tree, so the factory can wire fields first.
#include <functional>
#include <utility>

namespace engine {

class Scene;

template <class T>
class Prefab {
public:
    using Builder = std::function<T&(Scene&)>;

    Prefab() = default;
    explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    T& Build(Scene& scene) const { return builder_(scene); }

private:
    Builder builder_;
};

}  // namespace engine
