#pragma once
// Event<Args...>: a list of handlers called in connection order. Connect returns a
// Connection that disconnects when it is destroyed, so an owner that keeps its
// Connections as members never leaves a stale handler behind. Handlers may connect
// or disconnect (themselves or others) while the event is being raised: a handler
// connected during a raise is first called by the next raise, a handler disconnected
// during a raise is not called after that.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotState {
    bool connected = true;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}
    Connection(Connection&& other) noexcept : slot_(std::move(other.slot_)) { other.slot_.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::move(other.slot_);
            other.slot_.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto slot = slot_.lock()) slot->connected = false;
        slot_.reset();
    }
    bool connected() const {
        auto slot = slot_.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<detail::SlotState> slot_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slots_.push_back(slot);
        return Connection(std::weak_ptr<detail::SlotState>(slot));
    }

    // Calls every connected handler in connection order.
    template <class... A>
    void Invoke(A&&... args) {
        ++raising_;
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy the pointer: a handler may connect more and reallocate the list.
            std::shared_ptr<Slot> slot = slots_[i];
            if (slot->connected) slot->handler(args...);
        }
        --raising_;
        if (raising_ == 0) Prune();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& slot : slots_) n += slot->connected ? 1 : 0;
        return n;
    }

private:
    struct Slot : detail::SlotState {
        Handler handler;
    };

    void Prune() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int raising_ = 0;
};

}  // namespace engine
