#pragma once
// UiEvent<Args...>: the listener list of a control (Button::onClick, value changes).
// Authored listeners belong to the scene's content and stay; run-time listeners are added by
// game code and RemoveAllListeners clears only those. Invoke calls the authored ones first,
// then the run-time ones, each in the order added. A listener may add or remove listeners
// while the event runs: the running Invoke keeps the list it started with.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddAuthoredListener(Listener listener) {
        authored_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    void AddListener(Listener listener) {
        runtime_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    void RemoveAllListeners() { runtime_.clear(); }

    void Invoke(Args... args) {
        const auto authored = authored_;
        const auto runtime = runtime_;
        for (const auto& listener : authored) (*listener)(args...);
        for (const auto& listener : runtime) (*listener)(args...);
    }

    int authoredListenerCount() const { return static_cast<int>(authored_.size()); }
    int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

private:
    std::vector<std::shared_ptr<Listener>> authored_;
    std::vector<std::shared_ptr<Listener>> runtime_;
};

}  // namespace engine
