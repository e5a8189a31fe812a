#pragma once
// IfAlive(target, method): a listener for a control or an event that calls the method on
// the target while the target lives and does nothing once it has been destroyed. The
// listener holds a Ref, never the pointer, so it may outlive its target: a button whose
// manager went first is a dead button, not a crash.
//   button.onClick.AddListener(engine::IfAlive(game, &GameManager::StartGame));
// `method` is a member function of the target, or anything callable with the target first
// (a lambda taking T&); the listener's own arguments are passed on after the target.
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

template <class T, class Method>
auto IfAlive(Ref<T> target, Method method) {
    return [target = std::move(target), method = std::move(method)](auto&&... args) {
        if (T* live = target.get()) std::invoke(method, *live, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class Method>
auto IfAlive(T* target, Method method) {
    return IfAlive(Ref<T>(target), std::move(method));
}

}  // namespace engine
