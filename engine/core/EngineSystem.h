#pragma once
// A service that the engine drives at fixed points of each frame (physics, tweens, render).

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After every FixedUpdate of one physics step: advance the world, deliver contacts.
    virtual void FixedStep(float /*fixedDt*/) {}
    // After Update, routines and invokes: tweens and other per-frame animation.
    virtual void AfterUpdate(float /*dt*/, float /*unscaledDt*/) {}
    // After LateUpdate: draw the frame.
    virtual void Render() {}
    // Just before the scene's objects are destroyed for a scene load.
    virtual void BeforeSceneUnload() {}
};

}  // namespace engine
