#pragma once
// AdsSystem: the engine's advertising. It holds the ads service of the run and delivers the
// service's callbacks on the main thread: a service posts each callback here, and the engine
// runs it after the frame's updates (AfterUpdate) of a later frame, never inside the call
// that posted it. Delays count unscaled time, so ads load and count down while the game is
// paused, and a headless run that steps fixed frames never waits on the wall clock.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/ads/AdsService.h"

namespace engine {

class AdsSystem : public EngineSystem {
public:
    // The service in use, or nullptr before one is set.
    AdsService* service() const { return service_.get(); }
    void SetService(std::unique_ptr<AdsService> service);

    // Runs callback in the next delivery (the next frame's AfterUpdate, or this frame's when
    // posted before it).
    void Post(std::function<void()> callback);
    // Runs callback in the first delivery after seconds of unscaled time.
    void PostAfter(float seconds, std::function<void()> callback);
    // Callbacks waiting to run.
    size_t pendingCount() const { return pending_.size(); }

    void AfterUpdate(float dt, float unscaledDt) override;

    // The ads system of the running engine, made on first use; nullptr without an engine.
    static AdsSystem* Current();

private:
    struct Pending {
        double due;  // unscaled seconds since the system started
        std::function<void()> callback;
    };

    std::unique_ptr<AdsService> service_;
    std::vector<Pending> pending_;
    double clock_ = 0.0;
};

}  // namespace engine
