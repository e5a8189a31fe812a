#pragma once
// AnimationSystem: advances every enabled Animator once per frame, after Update and the
// routines, in the order the animators were enabled. Animators join and leave it themselves.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    // The running engine's animation system, or nullptr when no engine runs.
    static AnimationSystem* Current();

    void Add(Animator& animator);
    void Remove(const Animator& animator);
    size_t count() const;

    void AfterUpdate(float dt, float unscaledDt) override;

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
