/*
 * Keeps the list of enabled animators and advances each with scaled or unscaled time. Advancing
 * can run event handlers that call Add or Remove in the middle of the pass, so Add appends, Remove
 * only empties a slot, and AfterUpdate drops the empty slots at its end.
 */
#include "engine/render/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"

namespace engine {

AnimationSystem* AnimationSystem::Current() {
    Engine* engine = Engine::current();
    return engine ? &engine->System<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice in one frame.
    const bool present = std::any_of(animators_.begin(), animators_.end(),
                                     [&](const Ref<Animator>& a) { return a.get() == &animator; });
    if (!present) animators_.emplace_back(animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    // Leaves a hole rather than erasing, so a removal from inside an event is safe.
    for (auto& entry : animators_) {
        if (entry.get() == &animator) entry.reset();
    }
}

size_t AnimationSystem::count() const {
    // Skips the holes that stay in the list until the next pass ends.
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                             [](const Ref<Animator>& a) { return static_cast<bool>(a); }));
}

void AnimationSystem::AfterUpdate(float dt, float unscaledDt) {
    // Animators enabled during this pass wait for the next frame.
    const size_t count = animators_.size();
    // Goes by index because an Add during Advance may reallocate the vector and invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        animator->Advance(animator->updateMode == Animator::UpdateMode::UnscaledTime ? unscaledDt : dt);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
