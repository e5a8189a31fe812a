#include "engine/platform/ads/AdsSystem.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

void AdsSystem::SetService(std::unique_ptr<AdsService> service) { service_ = std::move(service); }

void AdsSystem::Post(std::function<void()> callback) { PostAfter(0.f, std::move(callback)); }

void AdsSystem::PostAfter(float seconds, std::function<void()> callback) {
    pending_.push_back({clock_ + static_cast<double>(seconds > 0.f ? seconds : 0.f), std::move(callback)});
}

void AdsSystem::AfterUpdate(float /*dt*/, float unscaledDt) {
    clock_ += static_cast<double>(unscaledDt);
    // Take out what is due first: a callback that posts another never sees it run in the
    // same delivery.
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= clock_) {
            due.push_back(std::move(it->callback));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& callback : due) callback();
}

AdsSystem* AdsSystem::Current() {
    Engine* engine = Engine::current();
    return engine ? &engine->System<AdsSystem>() : nullptr;
}

}  // namespace engine
