#include "engine/core/Engine.h"

#include "engine/core/Time.h"

namespace engine {

Engine::Engine() : previous_(current_), scene_(std::make_unique<Scene>()), sceneManager_(*this) {
    current_ = this;
}

Engine::~Engine() {
    // Objects go before the systems they are registered with.
    scene_.reset();
    systems_.clear();
    if (current_ == this) current_ = previous_;
}

void Engine::NotifyBeforeSceneUnload() {
    for (auto& entry : systems_) entry.system->BeforeSceneUnload();
}

void Engine::RunFrame(float realDt) {
    Time::BeginFrame(realDt);
    Scene& scene = *scene_;
    scene.StartPending();

    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    while (fixedAccumulator_ + 1e-9 >= step && steps < maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::SetInFixedStep(true);
        scene.FixedUpdateAll();
        // By index: a system may be made on first use inside another's callback.
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(static_cast<float>(step));
        Time::SetInFixedStep(false);
    }
    if (steps == maxFixedStepsPerFrame && fixedAccumulator_ > step) fixedAccumulator_ = 0.0;

    scene.UpdateAll();
    scene.RunTimers();
    for (size_t i = 0; i < systems_.size(); ++i) {
        systems_[i].system->AfterUpdate(Time::deltaTime(), Time::unscaledDeltaTime());
    }
    scene.LateUpdateAll();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
    scene.EndOfFrame();
    sceneManager_.ProcessPendingLoad();
}

}  // namespace engine
