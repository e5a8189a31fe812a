/*
 * Drives the scene and the systems through each frame, charging the time of each stage to the
 * profile. Fixed steps draw on an accumulator that carries unused time into the next frame.
 */
#include "engine/core/Engine.h"

#include "engine/core/Time.h"

namespace engine {

Engine::Engine() : previous_(current_), scene_(std::make_unique<Scene>()), sceneManager_(*this) {
    // The engine current until now stays in previous_, and the destructor restores it if this one
    // is still current.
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
    using Phase = FrameProfile::Phase;
    profile_.BeginFrame();
    Time::BeginFrame(realDt);
    Scene& scene = *scene_;
    scene.StartPending();
    profile_.EndPhase(Phase::Start);

    // With a step of 0.02 s, a 0.05 s frame runs two steps and leaves 0.01 for the next.
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    while (fixedAccumulator_ + 1e-9 >= step && steps < maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::SetInFixedStep(true);
        scene.FixedUpdateAll();
        profile_.EndPhase(Phase::FixedUpdate);
        // By index: a system may be made on first use inside another's callback.
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(static_cast<float>(step));
        profile_.EndPhase(Phase::Physics);
        Time::SetInFixedStep(false);
    }
    // After eight steps of 0.02 s, a 0.5 s frame still owes 0.34; dropping it stops later frames
    // from having to catch up.
    if (steps == maxFixedStepsPerFrame && fixedAccumulator_ > step) fixedAccumulator_ = 0.0;

    scene.UpdateAll();
    profile_.EndPhase(Phase::Update);
    scene.RunTimers();
    profile_.EndPhase(Phase::Timers);
    // The size is read again on each pass, so a system made during these callbacks gets its own
    // call this frame.
    for (size_t i = 0; i < systems_.size(); ++i) {
        systems_[i].system->AfterUpdate(Time::deltaTime(), Time::unscaledDeltaTime());
    }
    profile_.EndPhase(Phase::Tweens);
    scene.LateUpdateAll();
    profile_.EndPhase(Phase::LateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
    profile_.EndPhase(Phase::Render);
    scene.EndOfFrame();
    sceneManager_.ProcessPendingLoad();
    profile_.EndPhase(Phase::EndOfFrame);
}

}  // namespace engine
